/*
 * Turns UTF-8 text into an image: a head, then a table in which each line is a length byte
 * followed by its code page 437 bytes. Lines are taken off the front of the text one at a time,
 * converted and appended, and the first that cannot be kept exactly stops the work with its
 * number. The head is made last because it needs the line count.
 */
#include "tools/text_layout.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iomanip>
#include <sstream>

#include "document/image_check.h"
#include "document/image_layout.h"
#include "platform/code_page.h"
#include "platform/utf8.h"
#include "platform/video_adapter.h"
#include "tools/image_head.h"
#include "tools/refusal.h"

namespace pagebook {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::size_t max_table_size = image::segment_size - image::line_table;

// Pads to four digits: the euro sign gives U+20AC, a NUL gives U+0000.
std::string code_point_of(char32_t character) {
  std::ostringstream name;
  name << "U+" << std::uppercase << std::hex << std::setfill('0') << std::setw(4) << std::uint32_t{character};
  return name.str();
}

char stored_byte(char32_t character, int line_number) {
  if (character == U'\t') return tab;
  if (character == U'\f') return chapter_mark;
  if (character == U'\r') {
    throw Refusal("there is a CR inside the line", "remove it, and end lines with LF or CR LF", line_number);
  }
  const std::optional<char> byte = byte_of(character);
  // A glyph whose byte doubles as the tab or a line end would be read back as that control, so it
  // is refused although the code page has it.
  if (!byte || *byte == tab || line_end.find(*byte) != std::string_view::npos) {
    throw Refusal("the character " + code_point_of(character) + " has no place in a code page 437 text",
                  "replace it or remove it", line_number);
  }
  return *byte;
}

/// The bytes to store for one line of the text.
std::string stored_line(std::string_view line, int line_number) {
  std::string stored;
  Utf8Decoder decoder;
  // Starting from `character` lets an empty line pass the check after the loop. A line that stops
  // inside a sequence leaves `incomplete` and is refused there.
  auto result = Utf8Decoder::Result::character;
  for (const char byte : line) {
    result = decoder.feed(byte);
    if (result == Utf8Decoder::Result::incomplete) continue;
    if (result != Utf8Decoder::Result::character) break;
    stored += stored_byte(decoder.character(), line_number);
    if (expanded_length(stored) > max_expanded_length) {
      // fold counts to tab stops, and so may see nothing to break.
      const std::string command = stored.find(tab) == std::string::npos ? "`fold -s`" : "`expand | fold -s`";
      throw Refusal("the line is longer than 128 characters, a tab counting as 8", "break long lines with " + command,
                    line_number);
    }
  }
  if (result != Utf8Decoder::Result::character) {
    throw Refusal("the text is not UTF-8", "convert it with `iconv -f ITS-ENCODING -t UTF-8`", line_number);
  }
  // An empty line becomes one blank, so no length byte in the table is 0.
  return stored.empty() ? " " : stored;
}

/// Takes a line and its LF or CR LF off the front of `text`.
std::string_view take_text_line(std::string_view& text) {
  const std::size_t line_feed = text.find('\n');
  std::string_view line = text.substr(0, line_feed);
  // The last line may have no LF: for "ab" the sum is 3, and only the 2 bytes present are removed.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  // A CR at the very end of the text, with no LF after it, stays and is refused by `stored_byte`.
  if (line_feed != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

LaidOutText lay_out_text(std::string_view text, std::string_view document_name) {
  if (!is_document_name(document_name)) {
    throw Refusal("the name \"" + std::string(document_name) + "\" is not a plain 8.3 name of at most 9 characters",
                  "give one like NAME=NOTES.TXT");
  }
  // The mark goes first, so that a file holding nothing else counts as empty.
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  if (text.empty()) throw Refusal("the text is empty", "a book needs at least one line");

  LaidOutText result;
  std::string table;
  int line_count = 0;
  // A final LF ends the last line and starts no new one: "a\n" is one line, "a\n\n" is two.
  while (!text.empty()) {
    const std::string line = stored_line(take_text_line(text), ++line_count);
    if (standard_display.width_of(line) > screen_columns) result.wide_lines.push_back(line_count);
    // `stored_line` refuses more than 128 characters, so the length fits in one byte.
    table += static_cast<char>(line.size());
    table += line;
    if (table.size() > max_table_size) {
      throw Refusal("the text is too large: a book holds about 60 KB, and is full before this line",
                    "shorten it or split it into several books", line_count);
    }
  }
  result.image = make_image_head(document_name, line_count) + table;
  return result;
}

// Of the 9 characters a name may have, .TXT takes 4 and leaves 5 for the stem. In `notes-2` the
// hyphen is skipped and the 2 comes too late, which gives NOTES. A stem without a usable character
// becomes BOOK.
std::string default_document_name(const std::filesystem::path& text_file) {
  constexpr std::string_view extension = ".TXT";
  constexpr std::size_t longest_stem = image::document_name.size - 1 - extension.size();
  std::string stem;
  for (const char character : text_file.stem().string()) {
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) != 0 && stem.size() < longest_stem) stem += static_cast<char>(std::toupper(byte));
  }
  return (stem.empty() ? "BOOK" : stem).append(extension);
}

}  // namespace pagebook
