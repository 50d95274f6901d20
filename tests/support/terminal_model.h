#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pagebook {

/// Just enough of a terminal to show what a book sends. It throws at any control that a book has no business sending.
class TerminalModel {
 public:
  /// Colours are palette numbers from 0 to 15, or -1 for the terminal's own.
  struct Look {
    int foreground = -1;
    int background = -1;
    bool bright = false;
    bool reverse = false;

    bool operator==(const Look&) const = default;
  };

  struct Spot {
    std::string glyph = " ";
    Look look{};
  };

  TerminalModel(int rows, int columns);

  void feed(std::string_view bytes);

  /// Both screens are left full of rubbish.
  void resize(int rows, int columns);

  const Spot& at(int row, int column) const;

  /// In UTF-8, without the blanks at its end.
  std::string row(int index) const;

  /// All rows, without the empty ones at the end.
  std::string text() const;

  bool cursor_visible() const { return modes_.contains(25); }
  bool alt_sends_escape() const { return modes_.contains(1036); }
  bool reports_mouse() const { return modes_.contains(1000); }

  /// Whether every mode, the look and the scroll region are as they are on a terminal just opened.
  bool undisturbed() const;

  bool erases_in_colour = true;
  int cursor_row = 0;
  int cursor_column = 0;
  int bells = 0;

 private:
  using Row = std::vector<Spot>;

  std::size_t take_one(std::string_view bytes);
  void run_sequence(std::string_view parameters, char command);
  void set_mode(int mode, bool on);
  void set_look(int code);
  void put(std::string_view glyph);
  void index(int step);
  void erase(int row, int from_column);

  int rows_ = 0;
  int columns_ = 0;
  std::vector<Row> screen_;
  std::vector<Row> other_screen_;
  std::pair<int, int> saved_cursor_;
  int region_rows_ = 0;
  std::set<int> modes_{7, 25};
  std::set<int> saved_modes_;
  Look look_;
  std::string unfinished_;
};

}  // namespace pagebook
