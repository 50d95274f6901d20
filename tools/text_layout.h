#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pagebook {

struct LaidOutText {
  std::string image;
  std::vector<int> wide_lines;  ///< The lines, counted from 1, that take more than one row of the screen.
};

/// Lays a UTF-8 text out as an image. Throws a `Refusal` rather than cut or substitute anything.
LaidOutText lay_out_text(std::string_view text, std::string_view document_name);

/// A valid document name that recalls the file's: NOTES.TXT for notes-2.md.
std::string default_document_name(const std::filesystem::path& text_file);

}  // namespace pagebook
