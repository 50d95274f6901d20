#include "platform/posix/frame_encoder.h"

#include <algorithm>
#include <string_view>

namespace pagebook {
namespace {

constexpr std::string_view csi = "\033[";
constexpr std::string_view erase_window = "\033[2J";
constexpr std::string_view erase_rest_of_row = "\033[K";
constexpr std::string_view whole_window_scrolls = "\033[r";
constexpr std::string_view index_down = "\033D";
constexpr std::string_view index_up = "\033M";

constexpr WindowSize largest_window{.rows = 256, .columns = 640};

/// The rows that may scroll: all but the last, which stays put as a status row does.
constexpr int scrolling_rows = screen_rows - 1;

constexpr Attribute reverse_video = 0x70;

/// Looks like no cell of a view, where every blank is a 20h.
constexpr Cell unknown_cell{'\0', 0};

/// The three looks of a monochrome adapter.
Attribute monochrome_look(Attribute attribute) {
  if ((attribute & 0x77) == reverse_video) return reverse_video;
  return (attribute & bright_foreground) != 0 ? white_on_black : grey_on_black;
}

/// What to add to 30 (foreground) or 40 (background) to select a PC colour.
int ansi_colour(int pc_colour) {
  constexpr int ansi_order[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return ansi_order[pc_colour % 8] + (pc_colour >= 8 ? 60 : 0);
}

bool look_alike(Cell a, Cell b) {
  if (a.character != b.character) return false;
  return a.character == ' ' ? background_of(a.attribute) == background_of(b.attribute) : a.attribute == b.attribute;
}

auto& at(auto& array, int index) { return array[static_cast<std::size_t>(index)]; }

}  // namespace

void FrameEncoder::start_over(WindowSize window) {
  window_.rows = window.rows > 0 ? std::min(window.rows, largest_window.rows) : screen_rows;
  window_.columns = window.columns > 0 ? std::min(window.columns, largest_window.columns) : screen_columns;
  border_.reset();
  attribute_.reset();
  cursor_.reset();
  cursor_visible_.reset();
}

void FrameEncoder::encode(const VideoAdapter& video) {
  const bool cursor_visible = video.cursor_shape.visible();
  const Position cursor = video.cursor();
  Position origin{0, 0};
  if (cursor_visible) {
    origin = {std::max(cursor.row + 1 - window_.rows, 0), std::max(cursor.column + 1 - window_.columns, 0)};
  } else {
    show_cursor(false);
  }
  capture_view(video, origin);

  const int border_colour = traits_.monochrome ? 0 : video.border_colour;
  if (!border_ || background_of(border_->attribute) != border_colour) {
    clear_window(border_colour);
  } else {
    scroll_if_it_helps();
  }
  for (int row = 0; row < visible_rows(); ++row) update_row(row);

  if (cursor_visible) {
    move_to({cursor.row - origin.row, cursor.column - origin.column});
    show_cursor(true);
  }
}

int FrameEncoder::visible_rows() const { return std::min(window_.rows, screen_rows); }

int FrameEncoder::visible_columns() const { return std::min(window_.columns, screen_columns); }

void FrameEncoder::capture_view(const VideoAdapter& video, Position origin) {
  const int columns = visible_columns();
  for (int row = 0; row < visible_rows(); ++row) {
    for (int column = 0; column < columns; ++column) {
      Cell cell = video.cells[cell_index({origin.row + row, origin.column + column})];
      if (shows_blank(cell.character)) cell.character = ' ';
      if (traits_.monochrome) cell.attribute = monochrome_look(cell.attribute);
      at(at(wanted_, row), column) = cell;
    }
  }
}

void FrameEncoder::clear_window(int border_colour) {
  border_ = Cell{' ', static_cast<Attribute>(border_colour << 4 | grey_on_black)};
  use_attribute(border_->attribute);
  out_ << erase_window;
  for (int row = 0; row < window_.rows; ++row) note_erased(row);
}

/// Takes account of a row that the terminal has just erased in the border's colour, or has tried to.
void FrameEncoder::note_erased(int row) {
  const bool took_colour = erases_as(border_->attribute);
  const bool in_view = row < screen_rows;
  if (in_view) at(shown_, row).fill(took_colour ? *border_ : unknown_cell);
  if (took_colour) return;
  for (int column = in_view ? screen_columns : 0; column < window_.columns; ++column) {
    move_to({row, column});
    put(*border_);
  }
}

void FrameEncoder::scroll_if_it_helps() {
  const int rows = std::min(visible_rows(), scrolling_rows);
  const int if_moved_up = rows_in_place(rows, 1);
  const int if_moved_down = rows_in_place(rows, -1);
  // Scrolling costs about as much as a short row.
  if (std::max(if_moved_up, if_moved_down) <= rows_in_place(rows, 0) + 1) return;

  const bool up = if_moved_up >= if_moved_down;
  const int new_row = up ? rows - 1 : 0;
  use_background(border_->attribute);
  // Setting a scroll region sends the cursor home.
  out_ << csi << "1;" << rows << 'r';
  cursor_.reset();
  move_to({new_row, 0});
  out_ << (up ? index_down : index_up) << whole_window_scrolls;
  cursor_.reset();

  if (up) {
    std::shift_left(shown_.begin(), shown_.begin() + rows, 1);
  } else {
    std::shift_right(shown_.begin(), shown_.begin() + rows, 1);
  }
  note_erased(new_row);
}

/// How many of the first `region_rows` rows are wanted as they are shown `shift` rows further down.
int FrameEncoder::rows_in_place(int region_rows, int shift) const {
  int count = 0;
  for (int row = std::max(-shift, 0); row < region_rows - std::max(shift, 0); ++row) {
    const Row& wanted = at(wanted_, row);
    const Row& shown = at(shown_, row + shift);
    if (std::equal(wanted.begin(), wanted.begin() + visible_columns(), shown.begin(), look_alike)) ++count;
  }
  return count;
}

/// Writes everything from the first cell that differs to the last, except blanks at the end that can be erased.
void FrameEncoder::update_row(int row) {
  const Row& wanted = at(wanted_, row);
  Row& shown = at(shown_, row);
  int first = 0;
  int end = visible_columns();
  while (first < end && look_alike(at(wanted, first), at(shown, first))) ++first;
  while (first < end && look_alike(at(wanted, end - 1), at(shown, end - 1))) --end;
  if (first == end) return;

  const int tail = std::clamp(erasable_tail(wanted), first, end);
  move_to({row, first});
  for (int column = first; column < tail; ++column) put(at(wanted, column));
  if (tail < end) {
    use_background(at(wanted, tail).attribute);
    out_ << erase_rest_of_row;
  }
  shown = wanted;
}

/// The column from which erasing the rest of the terminal's row gives what `row` wants, and spares the border.
int FrameEncoder::erasable_tail(const Row& row) const {
  int tail = visible_columns();
  const Cell blank = window_.columns > screen_columns ? *border_ : Cell{' ', at(row, tail - 1).attribute};
  if (!erases_as(blank.attribute)) return tail;
  while (tail > 0 && look_alike(at(row, tail - 1), blank)) --tail;
  return tail;
}

/// Whether cells erased in `attribute` look like blanks written in it.
bool FrameEncoder::erases_as(Attribute attribute) const {
  return traits_.monochrome ? attribute != reverse_video : traits_.erases_in_colour;
}

void FrameEncoder::move_to(Position position) {
  if (cursor_ == position) return;
  out_ << csi << position.row + 1;
  if (position.column > 0) out_ << ';' << position.column + 1;
  out_ << 'H';
  cursor_ = position;
}

void FrameEncoder::put(Cell cell) {
  if (attribute_ != cell.attribute) use_attribute(cell.attribute);
  out_.append_glyph(cell.character);
  // Terminals disagree on where the cursor is after the last column.
  if (++cursor_->column == window_.columns) cursor_.reset();
}

void FrameEncoder::use_attribute(Attribute attribute) {
  attribute_ = attribute;
  // Always from a reset: on the Linux console a bright colour outlasts the next dark one.
  out_ << csi << '0';
  if (!traits_.monochrome) {
    out_ << ';' << 30 + ansi_colour(foreground_of(attribute)) << ';' << 40 + ansi_colour(background_of(attribute));
  } else if (attribute == white_on_black) {
    out_ << ";1";
  } else if (attribute == reverse_video) {
    out_ << ";7";
  }
  out_ << 'm';
}

void FrameEncoder::use_background(Attribute attribute) {
  if (!attribute_ || background_of(*attribute_) != background_of(attribute)) use_attribute(attribute);
}

void FrameEncoder::show_cursor(bool visible) {
  if (cursor_visible_ == visible) return;
  cursor_visible_ = visible;
  out_ << csi << (visible ? "?25h" : "?25l");
}

}  // namespace pagebook
