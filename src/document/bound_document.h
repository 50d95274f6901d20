#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "document/image_layout.h"
#include "document/line.h"

namespace pagebook {

/// Reads a bound image in place. It relies on the image having passed `check_image` when it was bound.
class BoundDocument {
 public:
  explicit BoundDocument(std::span<const char> image) : image_(image) {}

  int line_count() const;
  std::string_view document_name() const;
  DisplaySettings display_settings() const;

  std::size_t number(image::Field field) const;
  std::string_view text(image::Field field) const;
  std::string_view text(const image::CountedText& counted) const;

  /// Walks from the first record to that of line `line_number`, counted from 1.
  Offset find_line(int line_number) const;

  /// Reads the length byte of the record at `position` and steps to its text.
  std::size_t take_line_length(Offset& position) const;

  /// Reads the record at `position` and steps to the next one.
  LineRecord take_line(Offset& position) const;

 private:
  std::span<const char> image_;
};

}  // namespace pagebook
