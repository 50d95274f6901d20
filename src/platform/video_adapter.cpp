/*
 * Keeps a cursor over one array of cells and writes there; console output uses the same cursor and
 * adds wrapping and scrolling. Every cursor move stays within the 25 by 80 screen, because the
 * cell writes index without a check.
 */
#include "platform/video_adapter.h"

#include <algorithm>

namespace pagebook {
namespace {

constexpr int last_row = screen_rows - 1;
constexpr int last_column = screen_columns - 1;

}  // namespace

void VideoAdapter::set_cursor(Position position) {
  cursor_ = {std::clamp(position.row, 0, last_row), std::clamp(position.column, 0, last_column)};
}

void VideoAdapter::clear_window(Window window, Attribute attribute) {
  for (int row = window.top_left.row; row <= window.bottom_right.row; ++row) {
    for (int column = window.top_left.column; column <= window.bottom_right.column; ++column) {
      cells[cell_index({row, column})] = {' ', attribute};
    }
  }
}

void VideoAdapter::write_cell(Cell cell) { cells[cell_index(cursor_)] = cell; }

void VideoAdapter::write_character(char character) { cells[cell_index(cursor_)].character = character; }

void VideoAdapter::write_console(std::string_view text) {
  for (const char character : text) {
    if (character == '\r') {
      cursor_.column = 0;
    } else if (character == '\n') {
      line_feed();
    } else {
      write_character(character);
      // Column 79 wraps at once, so a line feed sent after a full row leaves an empty row behind
      // it.
      cursor_.column = (cursor_.column + 1) % screen_columns;
      if (cursor_.column == 0) line_feed();
    }
  }
}

void VideoAdapter::line_feed() {
  if (cursor_.row < last_row) {
    ++cursor_.row;
    return;
  }
  // Read before the shift, which puts other cells under the cursor. The new bottom row takes this
  // attribute.
  const Attribute under_cursor = cells[cell_index(cursor_)].attribute;
  std::shift_left(cells.begin(), cells.begin() + cell_index({screen_rows, 0}), screen_columns);
  clear_window({{last_row, 0}, {last_row, last_column}}, under_cursor);
}

}  // namespace pagebook
