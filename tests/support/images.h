// Documents for tests. Offsets are written as numbers here and in the tests, so that they check the layout.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pagebook {

/// Stored lines, byte for byte.
using Lines = std::vector<std::string>;

/// "line 0", "line 1" and so on, except where `replaced` says otherwise.
Lines numbered_lines(int count, const std::map<int, std::string>& replaced = {});

/// The lines behind the standard head, named BOOK.TXT. Nothing is checked.
std::string image_of(const Lines& lines);

/// `image` with `bytes` written over it at an offset of the segment.
std::string patched(std::string image, std::size_t offset, std::string_view bytes);

std::string program_file_of(const std::string& image);

std::string repeated(std::string_view text, int times);

}  // namespace pagebook
