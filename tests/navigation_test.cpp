#include <gtest/gtest.h>

#include "tests/support/scripted_run.h"

namespace pagebook {
namespace {

using enum ScanCode;

struct Move {
  Keys keys;
  int top_line;
};

void expect_moves(int line_count, std::initializer_list<Move> moves, const Machine& machine = {}) {
  for (const auto& [keys, top_line] : moves) {
    const Outcome outcome = run(numbered_lines(line_count), keys, machine);
    EXPECT_EQ(outcome.row(0), "line " + std::to_string(top_line)) << keys;
    // An intact status row and a hidden cursor show that no prompt was left open.
    EXPECT_EQ(outcome.row(24), status_text) << keys;
    EXPECT_FALSE(outcome.video.cursor_shape.visible()) << keys;
  }
}

TEST(Navigation, EveryKeyFromEveryKindOfPage) {
  const ScanCode keys[] = {page_down, page_up, up, down, home, end};
  const struct {
    int line_count;
    Keys start;
    // One result for each of the keys above, in the same order. With 100 lines End goes to 100 -
    // 24 = 76. Down still moves from 76 to 77 but no further, while Page Down already stays at 76.
    int top_lines[6];
  } cases[] = {
      {100, {}, {24, 0, 0, 1, 0, 76}},
      {100, {down}, {25, 0, 0, 2, 0, 76}},
      {100, {"03\r"}, {72, 24, 47, 49, 0, 76}},
      {100, {end}, {76, 52, 75, 77, 0, 76}},
      {100, {end, down}, {77, 53, 76, 77, 0, 76}},
      {100, {"05\r"}, {96, 72, 95, 96, 0, 76}},
      {24, {}, {0, 0, 0, 1, 0, 0}},
      {24, {down}, {1, 0, 0, 1, 0, 0}},
      {10, {}, {0, 0, 0, 0, 0, 0}},
      {1, {}, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [line_count, start, top_lines] : cases) {
    for (std::size_t i = 0; i < std::size(keys); ++i) {
      Keys all = start;
      all.emplace_back(keys[i]);
      expect_moves(line_count, {{all, top_lines[i]}});
    }
  }
}

TEST(Navigation, AKeyThatDoesNothingLeavesThePositionAlone) {
  for (const Input& nothing : Keys{f5, "x", "xx", "\x82", "AB", "74\x1B", "f\r", "f\x1B"}) {
    // The later keys show that the stored position is still 48, not just the page on screen: 48 +
    // 24, 48 - 24 and 48 + 1.
    expect_moves(100, {{{"03\r", nothing}, 48},
                       {{"03\r", nothing, page_down}, 72},
                       {{"03\r", nothing, page_up}, 24},
                       {{"03\r", nothing, down}, 49}});
  }
}

TEST(Navigation, MouseGesturesStandForKeys) {
  // A click turns a page, and two presses found at once still turn only one. A button that is
  // still down moves up a line. Motion has to exceed 10 in one reading: two readings of 10 do not
  // add up.
  expect_moves(100, {
                        {{left_click}, 24},
                        {{Mouse{.left = {2, false}}}, 24},
                        {{end, Mouse{.left = {1, true}}}, 75},
                        {{Mouse{.motion = 11}}, 1},
                        {{end, Mouse{.motion = -11}}, 75},
                        {{down, Mouse{.motion = 10}, Mouse{.motion = 10}, Mouse{.motion = -10}}, 1},
                        {{{left_click, "03\r"}}, 72},                   // the keyboard first
                        {{Mouse{.left = {1, true}, .motion = 11}}, 1},  // then the button, then motion
                    });
  expect_moves(100, {{{left_click, right_click, Mouse{.motion = 99}}, 0}}, {.has_mouse = false});
}

TEST(PagePrompt, GoesToThePageTyped) {
  // The key that opens the prompt is not part of the number, and a third digit ends it without
  // Enter. In "0\b12\b4\r" the first backspace finds nothing to erase and the second removes the
  // 2, which leaves 14, so 13 × 24 = 312.
  expect_moves(395, {
                        {{"53\r"}, 48},  // the 5 only opens the prompt
                        {{"0002"}, 24},
                        {{"017\r"}, 384},
                        {{"0\b12\b4\r"}, 312},
                        {{"0x -", f1, up, "\xB2", "2\r"}, 24},
                        {{"0", left_click, "2\r"}, 48},  // the click waits until the prompt is done
                    });
  // Page 257 starts at 256 × 24 = 6144; a number kept in one byte would have become page 1.
  expect_moves(6400, {{{"0257"}, 6144}, {{down, "0\r"}, 1}});
}

TEST(PagePrompt, APageThatDoesNotExistKeepsTheOneOnScreen) {
  // 395 lines make 17 pages, so 18 is the first that is missing. 257 and 260 would turn into pages
  // 1 and 4 if they were cut to a byte.
  for (const char* typed : {"0\r", "00\r", "0000", "018\r", "0257", "0260", "0999"}) {
    expect_moves(395, {{{down, typed}, 1}});
  }
}

TEST(PagePrompt, EchoesInTheStatusRowWithTheCursorShowing) {
  // The 7 opens the prompt, the first backspace has nothing to erase, and the second takes the 2
  // away. That leaves the 1 at column 51 and the cursor just after it.
  const Outcome outcome = run(numbered_lines(100), {"7\b12\b"});
  EXPECT_EQ(outcome.row(24).substr(40, 19), "#:Pa Page: 1    End");
  EXPECT_EQ(outcome.attribute(24, 51), 0x4E);
  EXPECT_EQ(outcome.video.cursor(), (Position{24, 52}));
  EXPECT_EQ(outcome.video.cursor_shape, underline_cursor);
}

}  // namespace
}  // namespace pagebook
