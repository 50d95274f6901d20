// Everything here throws a `Refusal` when it cannot do its work.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace pagebook {

/// The first `limit` bytes of a file, or all of a shorter one.
std::string read_file(const std::filesystem::path& path, std::size_t limit = std::numeric_limits<std::size_t>::max());

/// The checked image behind a program file's header.
std::string image_of_program_file(std::string_view file);

/// Writes a copy of the program `reader` with `image` in its slot. An earlier book is replaced whole or not at all.
void write_book(std::string reader, std::string_view image, const std::filesystem::path& book);

}  // namespace pagebook
