/*
 * Plays scripted keys and clicks into complete runs of the program and checks what the screen, the
 * files and the printer hold at the end. A run stops where its script does, so a help box or
 * question left open can be examined. Two shared values tie the output checks together:
 * mixed_lines goes in, and expanded_text is what both a file copy and a printout from the page
 * must contain.
 */
#include <gtest/gtest.h>

#include "tests/support/scripted_run.h"

namespace pagebook {
namespace {

using namespace std::string_literals;
using enum ScanCode;

const std::string full_row(80, 'w');
const Lines mixed_lines{"a\tb", "\0\xE0\xFF"s, full_row};
// The tab turns into eight blanks, the other odd bytes pass through unchanged, and the
// 80-character line still gets its own line end.
const std::string expanded_text = "a        b\r\n\0\xE0\xFF\r\n"s + full_row + "\r\n";

TEST(HelpBox, CoversTheTopLeftOfThePage) {
  const Lines lines(24, std::string(45, '.'));
  const Outcome outcome = run(lines, {f1, "x\r", page_down, left_click});
  // The frame takes 1 + 13 + 13 + 11 + 1 = 39 cells and two blanks follow it, so the box covers
  // columns 0 to 40 and the page's last four dots show from column 41. That it is still there
  // proves that the letter, Enter, Page Down and the click did not close it.
  EXPECT_EQ(outcome.row(0),
            "\xDA" + std::string(13, '\xC4') + " ESC: Return " + std::string(11, '\xC4') + "\xBF  ....");
  EXPECT_EQ(outcome.row(13), "\xB3 Alt-H :  Send Scriptures to Printer \xB3  ....");
  EXPECT_EQ(outcome.row(16), std::string(41, ' ') + "....");
  EXPECT_EQ(outcome.row(17), lines[17]);
  EXPECT_EQ(outcome.attribute(16, 40), 0x07);
  EXPECT_EQ(outcome.attribute(16, 41), 0x1F);
  EXPECT_EQ(run(lines, {f1}, monochrome_machine).attribute(16, 40), 0x0F);
  EXPECT_EQ(run_image(patched(image_of(lines), 0x10B, "\x3F"), {f1}).attribute(0, 0), 0x3F);
}

TEST(Questions, StandAloneOnRowTen) {
  const Outcome copy = run(numbered_lines(30), {alt_f});
  EXPECT_EQ(copy.row(0), "");
  // The question starts at column 5, and the cells before it hold NUL, not blanks.
  EXPECT_EQ(copy.row(10),
            std::string(5, '\0') + "This will \"Clone\" a Text Copy of the file.  Do you wish to continue?");
  EXPECT_EQ(copy.row(24), status_text);
  EXPECT_FALSE(copy.video.cursor_shape.visible());
  EXPECT_EQ(run(numbered_lines(30), {alt_h}).row(10), std::string(29, '\0') + "Printer ready? <y/n>:");
}

TEST(Dialogs, WhatFollowsEachWayOfEndingThem) {
  // Each script is run after one Down, so 1 means that the page came back where it was. In the
  // "003\r" case the first 0 is spent on a redraw, the second opens the prompt, and the 3 leads to
  // (3 - 1) × 24 = 48.
  const struct {
    Keys keys;
    int top_line;
  } cases[] = {
      {{f1, esc}, 1},
      {{f1, right_click, "03\r"}, 48},
      {{alt_f, "n"}, 1},
      {{alt_f, "y", page_down}, 25},
      {{alt_f, f1}, 1},
      {{alt_f, "f", "03\r"}, 48},
      {{alt_f, page_down}, 25},
      {{alt_f, left_click, "03\r"}, 25},  // the 0 only redraws, so the 3 opens the prompt
      {{alt_f, page_down, "003\r"}, 48},
      {{alt_h, "y", page_down}, 25},
      {{alt_h, esc}, 1},
      {{alt_h, right_click}, 1},
      {{alt_h, page_down, "03\r"}, 48},
  };
  for (auto [keys, top_line] : cases) {
    keys.insert(keys.begin(), down);
    const Outcome outcome = run(numbered_lines(100), keys);
    EXPECT_EQ(outcome.row(0), "line " + std::to_string(top_line)) << keys;
    // Row 10 is where a question stood, so this catches a page that was not drawn again.
    EXPECT_EQ(outcome.row(10), "line " + std::to_string(top_line + 10)) << keys;
  }
  EXPECT_EQ(run(mixed_lines, {alt_f, esc}).exit_code, ExitCode::success);
  EXPECT_EQ(run(mixed_lines, {alt_f, right_click}).exit_code, ExitCode::success);
}

TEST(Output, AYesWritesTheWholeDocument) {
  // The PC scan codes of Shift-F6 and Alt-2 are 0x59 and 0x79, the same numbers as Y and y, so
  // they count as a yes.
  for (const Input& yes : Keys{"y", "Y", shift_f6, alt_2}) {
    EXPECT_EQ(run(mixed_lines, {alt_f, yes}).files["BOOK.TXT"], expanded_text);
    EXPECT_EQ(run(mixed_lines, {alt_h, yes}).printed, expanded_text);
    const Outcome hard_copy = run(mixed_lines, {yes}, {.arguments = {"/h"}});
    // Unlike the printout from the page, /h leaves the tab as it is and ends with two form feeds.
    EXPECT_EQ(hard_copy.printed, "a\tb\r\n\0\xE0\xFF\r\n"s + full_row + "\r\n\f\f");
    EXPECT_EQ(hard_copy.exit_code, ExitCode::success);
  }
}

TEST(Output, AnyOtherAnswerWritesNothing) {
  for (const Input& no : Keys{"n", "\r", "9", esc, down, left_click}) {
    EXPECT_EQ(run(mixed_lines, {alt_f, no}).file_calls, 0);
    EXPECT_EQ(run(mixed_lines, {alt_h, no}).file_calls, 0);
    const Outcome hard_copy = run(mixed_lines, {no}, {.arguments = {"/h"}});
    EXPECT_EQ(hard_copy.file_calls, 0);
    EXPECT_EQ(hard_copy.exit_code, ExitCode::success);
  }
}

TEST(Output, WhicheverCallFailsEndsTheRunThere) {
  const struct {
    std::vector<const char*> arguments;
    Keys keys;
    // These are the calls of a run in which nothing fails. The inner loop makes each of them fail
    // in turn; when call 3 fails, four calls must have been counted, so nothing is tried after a
    // failure.
    int calls;
  } cases[] = {{{}, {alt_f, "y"}, 1 + 6 + 1}, {{}, {alt_h, "y"}, 6}, {{"/h"}, {"y"}, 6 + 1}};
  for (const auto& [arguments, keys, calls] : cases) {
    for (int call = 0; call < calls; ++call) {
      const Outcome outcome =
          run(mixed_lines, keys, {.arguments = arguments, .output_redirected = true, .failing_call = call});
      EXPECT_EQ(outcome.exit_code, ExitCode::lost_output) << keys << call;
      EXPECT_EQ(outcome.file_calls, call + 1) << keys << call;
      EXPECT_TRUE(outcome.redirected_output.ends_with("DOS Write Error.\r\n")) << keys << call;
      EXPECT_TRUE(outcome.video.cursor_shape.visible());
    }
  }
}

}  // namespace
}  // namespace pagebook
