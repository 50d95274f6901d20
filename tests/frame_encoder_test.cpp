/*
 * Draws into a video adapter, encodes each frame as terminal output and feeds that to a model
 * terminal, whose cells are then compared with the adapter's. Display holds this chain together.
 * The encoder sends differences from what it sent before, so each encoded frame has to reach the
 * same terminal, in order. Some tests pin down the exact bytes, and the last one checks only the
 * visible result, over many random frames and window sizes.
 */
#include "platform/posix/frame_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "tests/support/terminal_model.h"

namespace pagebook {
namespace {

using Look = TerminalModel::Look;

// Indexed by a PC colour, gives the terminal's number for it. The two orders swap the red and blue
// bits: PC blue 1 becomes 4, and PC yellow 14 (binary 1110) becomes 11 (binary 1011).
constexpr int palette[] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

/// A blue screen, and a terminal that an encoder keeps up to date with it.
struct Display {
  explicit Display(WindowSize size = {}, TerminalTraits traits = {})
      : terminal(size.rows, size.columns), encoder(traits, *buffer) {
    video.cells.fill({' ', 0x1F});
    video.border_colour = 1;
    video.cursor_shape = hidden_cursor;
    // Turns automatic wrapping off, so that a glyph in the last column does not carry the cursor
    // to the next row.
    terminal.feed("\033[?7l");
    encoder.start_over(size);
  }

  void write(Position position, std::string_view text) {
    video.set_cursor(position);
    video.write_console(text);
  }

  // The buffer is emptied first, or the terminal would get the earlier frame's bytes again. The
  // result is a copy because the next call overwrites what the view refers to.
  std::string frame() {
    buffer->clear();
    encoder.encode(video);
    terminal.feed(buffer->view());
    return std::string(buffer->view());
  }

  VideoAdapter video;
  TerminalModel terminal;
  // Must stay declared before the encoder: members are initialised in this order, and the
  // constructor hands *buffer to the encoder.
  std::unique_ptr<FrameBuffer> buffer = std::make_unique<FrameBuffer>();
  FrameEncoder encoder;
};

TEST(FrameEncoder, EveryByteIsAGlyphAndEveryAttributeAPairOfPaletteColours) {
  Display display;
  for (std::size_t i = 0; i < 256; ++i) display.video.cells[i] = {static_cast<char>(i), static_cast<Attribute>(i + 1)};
  display.frame();
  EXPECT_TRUE(display.terminal.row(0).starts_with(" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !\"#"));
  // Row 3 starts at cell 240, so these are the glyphs of bytes 0xF0 to 0xFE; 0xFF shows as a
  // blank.
  EXPECT_EQ(display.terminal.row(3), "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■");
  // Stops before cell 255, whose i + 1 would index past the palette. For cell 30 the attribute is
  // 0x1F, so the expected look is palette[15] on palette[1].
  for (int i = 0; i < 255; ++i) {
    EXPECT_EQ(display.terminal.at(i / 80, i % 80).look, (Look{palette[(i + 1) % 16], palette[(i + 1) / 16]})) << i;
  }
}

TEST(FrameEncoder, MonochromeHasThreeLooksAndNoColour) {
  // 0x1F and 0x4E have the intensity bit 0x08 in common and come out bright; 0x20 lacks it and
  // looks plain.
  const std::pair<Attribute, Look> cases[] = {
      {0x07, {}}, {0x20, {}}, {0x1F, {.bright = true}}, {0x4E, {.bright = true}}, {0xF0, {.reverse = true}},
  };
  for (const auto& [attribute, look] : cases) {
    Display display({30, 100}, {.monochrome = true});
    display.video.cells[0] = {'x', attribute};
    display.frame();
    EXPECT_EQ(display.terminal.at(0, 0).look, look);
    EXPECT_EQ(display.terminal.at(29, 99).look, Look{});
  }
}

TEST(FrameEncoder, SendsOnlyWhatChanged) {
  Display display;
  const auto show_from = [&display](int top) {
    display.video.clear_window({{0, 0}, {23, 79}}, 0x1F);
    for (int row = 0; row < 24; ++row) display.write({row, 0}, std::string(10, static_cast<char>('A' + top + row)));
    return display.frame();
  };
  show_from(0);
  EXPECT_EQ(show_from(0), "");
  // The scrolling region is set to rows 1 to 24, so the status row stays put while a line feed at
  // its foot moves the text up. Only the new bottom row is then written: 'A' + 1 + 23 is Y.
  EXPECT_EQ(show_from(1), "\033[1;24r\033[24H\033D\033[r\033[24HYYYYYYYYYY");
  EXPECT_EQ(show_from(0), "\033[1;24r\033[1H\033M\033[r\033[1HAAAAAAAAAA");
  display.write({2, 3}, "x       ");
  // The blanks wipe the rest of the row's letters, and one erase to the end of the line is shorter
  // than sending them. Terminal positions count from 1, so {2, 3} becomes 3;4.
  EXPECT_EQ(display.frame(), "\033[3;4Hx\033[K");
}

TEST(FrameEncoder, ASmallWindowShiftsJustEnoughToHoldAVisibleCursor) {
  Display display({24, 40});
  display.write({0, 0}, "top");
  display.write({24, 40}, "Find:");
  display.frame();
  EXPECT_EQ(display.terminal.text(), "top");

  display.video.cursor_shape = underline_cursor;
  display.frame();
  // The cursor stands at row 24, column 45. To bring it to the window's last cell, row 23, column
  // 39, the view moves by one row and six columns, which puts the text at 40 - 6 = 34.
  EXPECT_EQ(display.terminal.row(23), std::string(34, ' ') + "Find:");
  EXPECT_EQ(std::pair(display.terminal.cursor_row, display.terminal.cursor_column), std::pair(23, 39));
  EXPECT_TRUE(display.terminal.cursor_visible());

  display.video.cursor_shape = hidden_cursor;
  display.frame();
  EXPECT_EQ(display.terminal.text(), "top");
  EXPECT_FALSE(display.terminal.cursor_visible());
}

void change_at_random(VideoAdapter& video, std::mt19937& random) {
  constexpr Attribute attributes[] = {0x1F, 0x1F, 0x17, 0x4E, 0xF0};
  const auto text_area_end = video.cells.begin() + cell_index({24, 0});
  // Moves the text up by one whole row and leaves the status row alone, so that the encoder meets
  // pages it can scroll as well as scattered changes.
  if (random() % 3 == 0) std::shift_left(video.cells.begin(), text_area_end, 80);
  if (random() % 3 == 0) std::shift_right(video.cells.begin(), text_area_end, 80);
  for (auto stretches = random() % 6; stretches > 0; --stretches) {
    const Attribute attribute = attributes[random() % std::size(attributes)];
    const bool blank = random() % 2 == 0;
    const std::size_t first = random() % 2000;
    for (std::size_t i = first + random() % 100; i > first; --i) {
      video.cells[i - 1] = {blank ? ' ' : "ab "[random() % 3], attribute};
    }
  }
}

// Compares window and screen cell by cell without an offset, which is right only while the cursor
// is hidden and the view is not shifted. Glyphs are compared as single bytes, which suits the a, b
// and blank that change_at_random writes.
testing::AssertionResult shows_the_screen(const Display& display, WindowSize size) {
  for (int row = 0; row < size.rows; ++row) {
    for (int column = 0; column < size.columns; ++column) {
      // Outside the 25 by 80 screen a blank in the border's colour is expected; the high digit of
      // 0x10 is the blue that Display sets.
      const Cell cell = row < 25 && column < 80 ? display.video.cells[cell_index({row, column})] : Cell{' ', 0x10};
      const auto& [glyph, look] = display.terminal.at(row, column);
      // The foreground of a blank cannot be seen, so the encoder is free to leave it different.
      if (glyph != std::string{cell.character} || look.background != palette[cell.attribute / 16] ||
          (cell.character != ' ' && look.foreground != palette[cell.attribute % 16])) {
        return testing::AssertionFailure() << "wrong at " << row << "," << column;
      }
    }
  }
  return testing::AssertionSuccess();
}

TEST(FrameEncoder, KeepsAWindowOfAnySizeTrueToTheScreenAndItsBorder) {
  std::mt19937 random(1);
  for (const WindowSize size : {WindowSize{25, 80}, {24, 80}, {30, 100}, {26, 40}, {10, 81}, {2, 2}, {1, 1}}) {
    for (const std::string_view term : {"xterm", "screen-256color"}) {
      Display display(size, traits_of(term, ""));
      // Under the other name the model erases without the current background, so the encoder must
      // not count on an erase to paint blue there.
      display.terminal.erases_in_colour = term == "xterm";
      for (int frame = 0; frame < 100; ++frame) {
        change_at_random(display.video, random);
        display.frame();
        ASSERT_TRUE(shows_the_screen(display, size)) << size.rows << " by " << size.columns << ", frame " << frame;
      }
    }
  }
}

}  // namespace
}  // namespace pagebook
