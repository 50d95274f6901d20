// The one gate between outside bytes and the reader. It runs when a book is bound, never when one is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pagebook {

struct ImageFault {
  std::string_view problem;
  int line = 0;  ///< Counted from 1; 0 when the fault is in no particular line.
};

/// A program file is a DOS executable header of this size with an image behind it.
inline constexpr std::size_t program_header_size = 64;

/// Finds the first fault in a program file's header or image.
std::optional<ImageFault> check_program_file(std::string_view file);

/// Finds the first fault in an image. One without any keeps the reader inside its buffers and the current directory.
std::optional<ImageFault> check_image(std::string_view image);

/// Whether `name` is a DOS 8.3 name, without drive or directory, that fits the image's name field.
bool is_document_name(std::string_view name);

}  // namespace pagebook
