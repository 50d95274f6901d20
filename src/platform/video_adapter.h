// A PC text screen as plain data. Direct writes, the BIOS-style services and console output all act on the same cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pagebook {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;
inline constexpr std::size_t text_memory_cells = 8192;

/// The background colour in the high four bits, the foreground colour in the low four.
using Attribute = std::uint8_t;

inline constexpr Attribute grey_on_black = 0x07;
inline constexpr Attribute white_on_black = 0x0F;
inline constexpr Attribute bright_foreground = 0x08;

constexpr int foreground_of(Attribute attribute) { return attribute & 0x0F; }
constexpr int background_of(Attribute attribute) { return attribute >> 4; }

struct Cell {
  char character;
  Attribute attribute;

  bool operator==(const Cell&) const = default;
};

struct Position {
  int row;
  int column;

  bool operator==(const Position&) const = default;
};

/// Where a position lies in text memory.
constexpr std::size_t cell_index(Position position) {
  const int index = position.row * screen_columns + position.column;
  return static_cast<std::size_t>(index);
}

/// A rectangle of cells, both corners included.
struct Window {
  Position top_left;
  Position bottom_right;
};

struct CursorShape {
  std::uint8_t start_line;
  std::uint8_t end_line;

  constexpr bool visible() const { return (start_line & 0x20) == 0; }
  bool operator==(const CursorShape&) const = default;
};

inline constexpr CursorShape underline_cursor{6, 7};
inline constexpr CursorShape hidden_cursor{0x20, 0};

class VideoAdapter {
 public:
  /// The screen shows the first 25 rows of 80.
  std::array<Cell, text_memory_cells> cells{};
  CursorShape cursor_shape = underline_cursor;
  int border_colour = 0;
  std::uint8_t mode_control = 0;

  Position cursor() const { return cursor_; }

  /// A position beyond the screen is held at its edge.
  void set_cursor(Position position);

  void clear_window(Window window, Attribute attribute);

  /// These two write at the cursor and leave it where it is.
  void write_cell(Cell cell);
  void write_character(char character);

  /// Writes from the cursor on, in the attributes that the cells have, wrapping at the right edge and scrolling at the
  /// bottom. CR and LF are the only controls.
  void write_console(std::string_view text);

 private:
  void line_feed();

  Position cursor_{};
};

}  // namespace pagebook
