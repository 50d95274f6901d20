// Where everything lies in a bound image. Offsets count from the start of the 64 KB segment that the image is laid out
// for, so the image's first byte is at 0100h.
#pragma once

#include <cstddef>

namespace pagebook {

using Offset = std::size_t;

namespace image {

/// A stretch of bytes. Numbers are unsigned and little-endian.
struct Field {
  Offset offset;
  std::size_t size;
};

/// A text that may be shorter than its field, with its length stored apart.
struct CountedText {
  Field text;
  Field length;
};

inline constexpr Offset start = 0x0100;
inline constexpr std::size_t segment_size = 0x10000;
inline constexpr std::size_t max_size = segment_size - start;

inline constexpr Field line_count{0x0103, 2};
inline constexpr Field display_settings{0x0105, 8};
inline constexpr Field document_name{0x011F, 10};
inline constexpr Field help_text{0x012A, 656};
inline constexpr Field printer_question{0x0406, 22};
inline constexpr Field text_copy_question{0x041C, 68};
inline constexpr Field write_error_message{0x0460, 18};
inline constexpr Field find_prompt{0x0472, 20};
inline constexpr CountedText bad_switch_message{{0x0486, 18}, {0x0498, 2}};
inline constexpr CountedText usage_text{{0x049A, 211}, {0x056D, 2}};
inline constexpr Field pause_status_text{0x056F, 79};
inline constexpr CountedText page_prompt{{0x05BE, 11}, {0x05C9, 1}};
inline constexpr Field normal_status_text{0x05CA, 79};

/// The line records, each a length byte and that many bytes, run from here to the end of the image.
inline constexpr Offset line_table = 0x10D3;

}  // namespace image
}  // namespace pagebook
