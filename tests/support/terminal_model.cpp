/*
 * Plays the part of a terminal: it takes a program's output bytes and keeps the cells, cursor,
 * colours and modes they lead to. Bytes are split into characters and escape sequences, and an
 * incomplete one waits for the next feed. Characters go into cells, and sequences move the cursor,
 * erase, scroll or change modes. Output the model does not know raises an exception, so a test
 * cannot pass over it unnoticed.
 */
#include "tests/support/terminal_model.h"

#include <algorithm>
#include <bit>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace pagebook {
namespace {

[[noreturn]] void reject(std::string_view what) { throw std::runtime_error("unexpected output: " + std::string(what)); }

std::vector<int> numbers_in(std::string_view parameters) {
  std::vector<int> numbers;
  std::istringstream stream{std::string(parameters)};
  for (std::string number; std::getline(stream, number, ';');) numbers.push_back(std::stoi(number));
  return numbers;
}

// Goes through at(), so an index out of range, even a negative one, throws.
auto& item(auto& items, int index) { return items.at(static_cast<std::size_t>(index)); }

}  // namespace

TerminalModel::TerminalModel(int rows, int columns) {
  resize(rows, columns);
  for (int row = 0; row < rows; ++row) erase(row, 0);
}

void TerminalModel::resize(int rows, int columns) {
  rows_ = region_rows_ = rows;
  columns_ = columns;
  cursor_row = cursor_column = 0;
  // A "?" marks a cell nobody has written or erased since. The constructor blanks the main screen
  // but leaves the other one like this, so a program that forgets to clear it is found out.
  screen_.assign(static_cast<std::size_t>(rows), Row(static_cast<std::size_t>(columns), {"?"}));
  other_screen_ = screen_;
}

void TerminalModel::feed(std::string_view bytes) {
  unfinished_ += bytes;
  std::string_view rest = unfinished_;
  while (const std::size_t length = rest.empty() ? 0 : take_one(rest)) rest.remove_prefix(length);
  // `rest` points into `unfinished_`, so it is copied before the assignment.
  unfinished_ = std::string(rest);
}

const TerminalModel::Spot& TerminalModel::at(int row, int column) const { return item(item(screen_, row), column); }

std::string TerminalModel::row(int index) const {
  std::string text;
  for (const Spot& spot : item(screen_, index)) text += spot.glyph;
  return text.erase(text.find_last_not_of(' ') + 1);
}

std::string TerminalModel::text() const {
  std::string text;
  for (int index = 0; index < rows_; ++index) text += row(index) + '\n';
  return text.erase(text.find_last_not_of('\n') + 1);
}

bool TerminalModel::undisturbed() const {
  // Wrapping and a visible cursor must be the only modes on; a 1049 still in the set would mean
  // the other screen is showing.
  return modes_ == std::set{7, 25} && look_ == Look{} && region_rows_ == rows_;
}

/// Acts on the first character or sequence and hands back its length, or 0 if it is not all there yet.
std::size_t TerminalModel::take_one(std::string_view bytes) {
  if (bytes.starts_with("\033[")) {
    // For "\033[2;5H" this finds the H at 5; the parameters are "2;5" and the length is 6.
    const std::size_t last = bytes.find_first_not_of("?0123456789;", 2);
    if (last == std::string_view::npos) return 0;
    run_sequence(bytes.substr(2, last - 2), bytes[last]);
    return last + 1;
  }
  const auto first = static_cast<unsigned char>(bytes[0]);
  // The leading one bits of a first UTF-8 byte give the length: E2h has three. ASCII has none and
  // counts as 1, and an escape waits for its second byte.
  const auto length = static_cast<std::size_t>(first == '\033' ? 2 : std::max(std::countl_one(first), 1));
  if (bytes.size() < length) return 0;
  const std::string_view unit = bytes.substr(0, length);
  if (unit == "\n" || unit == "\033D") {
    index(1);
  } else if (unit == "\033M") {
    index(-1);
  } else if (unit == "\r") {
    cursor_column = 0;
  } else if (unit == "\a") {
    ++bells;
  } else if (first < ' ' || (unit >= "\x7F" && unit < "\u00A0")) {
    // Besides other control characters this catches 7Fh, a stray continuation byte and the
    // controls from U+0080 to U+009F.
    reject(unit);
  } else {
    put(unit);
  }
  return length;
}

void TerminalModel::run_sequence(std::string_view parameters, char command) {
  if (parameters.starts_with('?')) {
    const int mode = numbers_in(parameters.substr(1)).at(0);
    // An r brings the mode back to its state at the last s, an h turns it on, and another letter
    // turns it off.
    if (command != 's') return set_mode(mode, command == 'r' ? saved_modes_.contains(mode) : command == 'h');
    saved_modes_ = modes_;
    return;
  }
  const std::vector<int> numbers = numbers_in(parameters);
  const auto number = [&](std::size_t i, int otherwise) { return i < numbers.size() ? numbers[i] : otherwise; };
  if (command == 'm') {
    for (const int code : numbers) set_look(code);
  } else if (command == 'H') {
    // Sequences count from 1 and the model from 0. Positions too far out are clipped: 30;100 on 25
    // rows of 80 gives 24, 79.
    cursor_row = std::min(number(0, 1), rows_) - 1;
    cursor_column = std::min(number(1, 1), columns_) - 1;
  } else if (command == 'r' && number(0, 1) == 1) {
    region_rows_ = number(1, rows_);
    cursor_row = cursor_column = 0;
  } else if (command == 'K') {
    erase(cursor_row, cursor_column);
  } else if (command == 'J') {
    for (int row = number(0, 0) == 2 ? 0 : cursor_row; row < rows_; ++row) erase(row, 0);
  } else {
    reject(std::string(parameters) + command);
  }
}

void TerminalModel::set_mode(int mode, bool on) {
  const bool changed = on ? modes_.insert(mode).second : modes_.erase(mode) > 0;
  // Only a real change of 1049 swaps the screens, so turning it on twice does not bring the old
  // one back. Turning it off returns the cursor to where it was when it went on.
  if (mode != 1049 || !changed) return;
  screen_.swap(other_screen_);
  if (on) saved_cursor_ = {cursor_row, cursor_column};
  std::tie(cursor_row, cursor_column) = saved_cursor_;
}

void TerminalModel::set_look(int code) {
  // Codes from 90 up are the bright colours: 34 gives 4, while 94 and 104 give 12.
  const int colour = code % 10 + (code >= 90 ? 8 : 0);
  if (code == 0) {
    look_ = {};
  } else if (code == 1 || code == 7) {
    (code == 1 ? look_.bright : look_.reverse) = true;
  } else if (code / 10 == 3 || code / 10 == 9) {
    look_.foreground = colour;
  } else if (code / 10 == 4 || code / 10 == 10) {
    look_.background = colour;
  } else {
    reject("look " + std::to_string(code));
  }
}

void TerminalModel::put(std::string_view glyph) {
  // The wrap is put off until another character comes, so a full last row does not scroll by
  // itself.
  if (cursor_column == columns_) {
    cursor_column = 0;
    index(1);
  }
  item(item(screen_, cursor_row), cursor_column) = {std::string(glyph), look_};
  // With wrapping off, the cursor stays in the last column and further characters overwrite that
  // cell.
  if (modes_.contains(7) || cursor_column + 1 < columns_) ++cursor_column;
}

void TerminalModel::index(int step) {
  if (cursor_row != (step > 0 ? region_rows_ - 1 : 0)) {
    cursor_row = std::min(cursor_row + step, rows_ - 1);
    return;
  }
  // Scrolls the region by one: going down, its top row is moved to the bottom, and going up, the
  // bottom row to the top. The moved row is then erased; rows below the region stay put.
  std::rotate(screen_.begin(), screen_.begin() + (step > 0 ? 1 : region_rows_ - 1), screen_.begin() + region_rows_);
  erase(cursor_row, 0);
}

void TerminalModel::erase(int row, int from_column) {
  Row& spots = item(screen_, row);
  // Erased cells take the current background only if the modelled terminal erases in colour;
  // otherwise they get -1.
  std::fill(spots.begin() + from_column, spots.end(),
            Spot{" ", {.background = erases_in_colour ? look_.background : -1}});
}

}  // namespace pagebook
