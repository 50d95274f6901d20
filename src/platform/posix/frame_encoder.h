// From the screen that a terminal shows and the screen wanted to the bytes that turn one into the other. Pure.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/posix/byte_buffer.h"
#include "platform/posix/terminal_traits.h"
#include "platform/video_adapter.h"

namespace pagebook {

struct WindowSize {
  int rows = screen_rows;
  int columns = screen_columns;
};

/// Holds the worst frame: a new colour in every cell, and the widest border spelt out in blanks.
using FrameBuffer = ByteBuffer<std::size_t{256} * 1024>;

/// Draws the screen at the top left of a window whose automatic wrapping is off. A larger window gets a border; a
/// smaller one shows what fits, shifted just enough to hold a visible cursor.
class FrameEncoder {
 public:
  FrameEncoder(TerminalTraits traits, FrameBuffer& out) : traits_(traits), out_(out) {}

  /// Forgets what the terminal shows, so that the next frame draws everything. A size of 0 counts as the screen's.
  void start_over(WindowSize window);

  /// Appends what brings the terminal up to date with `video`, which is nothing if nothing changed.
  void encode(const VideoAdapter& video);

 private:
  using Row = std::array<Cell, screen_columns>;
  using View = std::array<Row, screen_rows>;

  int visible_rows() const;
  int visible_columns() const;
  void capture_view(const VideoAdapter& video, Position origin);

  void clear_window(int border_colour);
  void note_erased(int row);
  void scroll_if_it_helps();
  int rows_in_place(int region_rows, int shift) const;
  void update_row(int row);
  int erasable_tail(const Row& row) const;
  bool erases_as(Attribute attribute) const;

  void move_to(Position position);
  void put(Cell cell);
  void use_attribute(Attribute attribute);
  void use_background(Attribute attribute);
  void show_cursor(bool visible);

  TerminalTraits traits_;
  FrameBuffer& out_;
  WindowSize window_;
  View wanted_{};

  // What the terminal has been told; empty where that is not known.
  View shown_{};
  std::optional<Cell> border_;
  std::optional<Attribute> attribute_;
  std::optional<Position> cursor_;
  std::optional<bool> cursor_visible_;
};

}  // namespace pagebook
