/*
 * Decides whether a program file or a bare image is well formed, and reports the first fault
 * found. A file's header is compared with the one header that its declared size allows; then the
 * image behind it is checked. The image's size comes first, because it makes the fixed fields
 * readable, then the stored text lengths and the document name, and last the line records. Each
 * check relies on those before it, so their order matters.
 */
#include "document/image_check.h"

#include <array>
#include <cstdint>

#include "document/bound_document.h"

namespace pagebook {
namespace {

constexpr ImageFault cut_short{"the file is cut short"};
constexpr ImageFault too_large{"the image does not fit the 64 KB segment"};
constexpr ImageFault foreign_file{"this is not a pagebook program file"};

constexpr std::size_t file_page_size = 512;
constexpr std::size_t paragraph_size = 16;

/// The header as 16-bit words.
using Header = std::array<std::size_t, program_header_size / 2>;

constexpr std::size_t units_needed(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit; }

Header read_header(std::string_view file) {
  const auto byte = [file](std::size_t at) { return std::size_t{static_cast<std::uint8_t>(file[at])}; };
  Header header{};
  for (std::size_t i = 0; i < header.size(); ++i) header[i] = byte(2 * i) | byte(2 * i + 1) << 8;
  return header;
}

// The format counts 512-byte pages and the bytes used in the last one. Ten pages with 392 in the
// last give 9 * 512 + 392 = 5000 bytes; a remainder of 0 means that the last page is full.
std::size_t declared_size(const Header& header) {
  const std::size_t in_last_page = header[1];
  const std::size_t pages = header[2];
  return pages == 0 || in_last_page == 0 ? pages * file_page_size : (pages - 1) * file_page_size + in_last_page;
}

/// The format leaves a header no freedom: the file's size decides all of it.
Header header_for(std::size_t file_size) {
  // The size must be at least that of the header, or the subtraction would wrap. For 5000 bytes
  // the image has 4936, which need 309 paragraphs, and the extra memory comes to 4096 - 309 =
  // 3787. An image beyond the segment makes that difference wrap to a value no 16-bit word can
  // equal, so the comparison fails.
  const std::size_t image_paragraphs = units_needed(file_size - program_header_size, paragraph_size);
  return {
      'M' | 'Z' << 8,
      file_size % file_page_size,
      units_needed(file_size, file_page_size),
      0,                                                        // relocations
      program_header_size / paragraph_size,                     // size of this header
      image::segment_size / paragraph_size - image_paragraphs,  // extra memory needed
      0xFFFF,                                                   // extra memory wanted
      0xFFF0,                                                   // SS
      0xFFFE,                                                   // SP
      0,                                                        // checksum
      image::start,                                             // IP
      0xFFF0,                                                   // CS
      program_header_size,                                      // place of the empty relocation table
  };
}

std::optional<ImageFault> check_lines(const BoundDocument& document, Offset image_end) {
  if (document.line_count() == 0) return ImageFault{"the line count is 0"};
  Offset position = image::line_table;
  for (int line = 1; line <= document.line_count(); ++line) {
    // This comes before the length byte is read, and the next test before the record is taken, so
    // nothing past the image's end is touched. A record that ends exactly at `image_end` is still
    // accepted.
    if (position == image_end) return ImageFault{"the line table holds fewer lines than the line count says"};
    if (position + 1 + document.number({position, 1}) > image_end) {
      return ImageFault{"the line runs past the end of the image", line};
    }
    const LineRecord text = document.take_line(position);
    if (text.empty()) return ImageFault{"the line's record is empty", line};
    if (text.find_first_of(line_end) != LineRecord::npos) return ImageFault{"the line holds a CR or LF", line};
    // Each tab adds 7 to the stored length: 100 bytes with 4 tabs make 128 and pass, 101 bytes
    // with 4 tabs do not.
    if (expanded_length(text) > max_expanded_length) {
      return ImageFault{"the line is longer than 128 bytes with its tabs expanded", line};
    }
  }
  if (position != image_end) return ImageFault{"the line table holds more than the line count says"};
  return std::nullopt;
}

bool is_name_part(std::string_view part, std::size_t max_length) {
  constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&'()-@^_`{}~";
  return !part.empty() && part.size() <= max_length && part.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

std::optional<ImageFault> check_program_file(std::string_view file) {
  // Tested before the size, so a short file of another kind is called foreign and not cut short.
  if (!file.starts_with("MZ")) return foreign_file;
  if (file.size() < program_header_size) return cut_short;
  if (file.size() > program_header_size + image::max_size) return too_large;
  const Header header = read_header(file);
  const std::size_t size = declared_size(header);
  // The header is compared using the size it declares, not the file's real size. A truncated copy
  // therefore still passes here and is reported as cut short below.
  if (size < program_header_size || header != header_for(size)) return foreign_file;
  if (file.size() < size) return cut_short;
  if (file.size() > size) return ImageFault{"the file is longer than its header says"};
  return check_image(file.substr(program_header_size));
}

std::optional<ImageFault> check_image(std::string_view image) {
  const Offset image_end = image::start + image.size();
  // The fixed fields all lie below the line table, so an image that reaches it can have them read
  // without further bounds checks.
  if (image_end < image::line_table) return cut_short;
  if (image_end > image::segment_size) return too_large;

  const BoundDocument document(image);
  // A two-byte length can say up to 65535 for a field of 211 bytes, and `text` uses the stored
  // length as it is.
  for (const auto& counted : {image::bad_switch_message, image::usage_text, image::page_prompt}) {
    if (document.number(counted.length) > counted.text.size) {
      return ImageFault{"the stored length of a text reaches beyond its field"};
    }
  }
  if (!is_document_name(document.document_name())) {
    return ImageFault{"the document name is not a plain 8.3 name of at most 9 characters"};
  }
  return check_lines(document, image_end);
}

bool is_document_name(std::string_view name) {
  // The field needs room for a closing NUL. A field without one yields a name of all 10 bytes,
  // which is refused here.
  if (name.size() >= image::document_name.size) return false;
  const std::size_t dot = name.find('.');
  // Without a dot, `substr` takes the whole name. A second dot falls into the extension, where it
  // is not an allowed character, so "A.B.C" is refused; so is "A.", whose extension is empty.
  return is_name_part(name.substr(0, dot), 8) &&
         (dot == std::string_view::npos || is_name_part(name.substr(dot + 1), 3));
}

}  // namespace pagebook
