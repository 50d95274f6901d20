/*
 * Decodes fields and line records directly from the image. The views it returns point into the
 * image's bytes, so they are valid only as long as those are. Offsets count from the segment's
 * start, and `image::start` is subtracted on each access. Records have no index: a position is
 * meaningful only if it was reached from the start of the table, record by record.
 */
#include "document/bound_document.h"

#include <algorithm>
#include <cstdint>

namespace pagebook {

int BoundDocument::line_count() const { return static_cast<int>(number(image::line_count)); }

std::string_view BoundDocument::document_name() const {
  const std::string_view field = text(image::document_name);
  return {field.begin(), std::ranges::find(field, '\0')};
}

DisplaySettings BoundDocument::display_settings() const {
  const std::string_view bytes = text(image::display_settings);
  const auto attribute = [bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  const auto marker = [&](std::size_t at) { return Marker{attribute(at), bytes[at + 1]}; };
  // Two single attributes come first, then three pairs of attribute and character at bytes 2, 4
  // and 6.
  return {attribute(0), attribute(1), {marker(2), marker(4), marker(6)}};
}

std::size_t BoundDocument::number(image::Field field) const {
  std::size_t value = 0;
  unsigned shift = 0;
  for (const char byte : text(field)) {
    // The lowest byte comes first, so 34h 12h gives 1234h. Without the cast to unsigned, a byte
    // from 80h up could be sign-extended and spoil the higher bits.
    value |= std::size_t{static_cast<std::uint8_t>(byte)} << shift;
    shift += 8;
  }
  return value;
}

std::string_view BoundDocument::text(image::Field field) const {
  const auto bytes = image_.subspan(field.offset - image::start, field.size);
  return {bytes.data(), bytes.size()};
}

std::string_view BoundDocument::text(const image::CountedText& counted) const {
  return text(image::Field{counted.text.offset, number(counted.length)});
}

Offset BoundDocument::find_line(int line_number) const {
  Offset position = image::line_table;
  for (int step = 1; step < line_number; ++step) take_line(position);
  return position;
}

std::size_t BoundDocument::take_line_length(Offset& position) const {
  return static_cast<std::uint8_t>(image_[position++ - image::start]);
}

LineRecord BoundDocument::take_line(Offset& position) const {
  const std::size_t length = take_line_length(position);
  const LineRecord line = text(image::Field{position, length});
  position += length;
  return line;
}

}  // namespace pagebook
