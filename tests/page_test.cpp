/*
 * Shows pages of chosen lines and checks the characters, colours and cursor on the screen, and in
 * one test the bytes sent out. Pages are drawn in two ways, straight to the screen or through
 * standard output with /s, and several tests run both to hold them to the same result. Where the
 * two differ, as with lines wider than the screen, each has its own test.
 */
#include <gtest/gtest.h>

#include "tests/support/scripted_run.h"

namespace pagebook {
namespace {

using namespace std::string_literals;
using enum ScanCode;

const Machine standard_output{.arguments = {"/s"}};

TEST(Page, AShortLastPageLeavesTheOtherRowsEmpty) {
  for (const Machine& machine : {Machine{}, standard_output}) {
    const Outcome outcome = run(numbered_lines(27), {page_down}, machine);
    EXPECT_EQ(outcome.row(2), "line 26");
    for (int row = 3; row < 24; ++row) EXPECT_EQ(outcome.row(row), "");
    // The empty rows must still be painted in the page's colour.
    EXPECT_EQ(outcome.attribute(23, 79), 0x1F);
  }
}

TEST(Page, TabsAreEightBlanksAndControlBytesAreCharacters) {
  for (const Machine& machine : {Machine{}, standard_output}) {
    const Outcome outcome = run({"ab\tc", "a\0\a\b\x1B\xFFz"s}, {}, machine);
    EXPECT_EQ(outcome.row(0), "ab        c");
    EXPECT_EQ(outcome.row(1), "a\0\a\b\x1B\xFFz"s);
    // The bell byte is shown as a character, so it must not sound.
    EXPECT_EQ(outcome.bells, 0);
  }
}

TEST(Page, MarkersSwitchTheAttributeAndTakeNoCell) {
  // A marker turns its colour on, and the same marker turns it off again. Colours do not nest:
  // after 0xE0 and 0xE1, the second 0xE1 goes back to the page's 0x1F, not to 0x20.
  const struct {
    Machine machine;
    std::string line;
    int attributes[3];
  } cases[] = {
      {{}, "x\xE0y\xE0z", {0x1F, 0x20, 0x1F}},
      {{}, "\xE0x\xE1y\xE1z", {0x20, 0x50, 0x1F}},
      {{}, "x\xE2yz", {0x1F, 0x07, 0x07}},
      {monochrome_machine, "x\xE2y\xE2z", {0x07, 0x1F, 0x07}},
  };
  for (const auto& [machine, line, attributes] : cases) {
    const Outcome outcome = run({line}, {}, machine);
    EXPECT_EQ(outcome.row(0), "xyz");
    for (int column = 0; column < 3; ++column) EXPECT_EQ(outcome.attribute(0, column), attributes[column]) << line;
  }
}

TEST(Page, AMarkerLastsToTheEndOfItsPage) {
  const Lines lines = numbered_lines(30, {{22, "on\xE0"}});
  // The marker ends row 22, so row 23 is coloured. The status row is not, and the next page starts
  // in its normal colour.
  EXPECT_EQ(run(lines, {}).marked(0x20), "23,0:line 23");
  EXPECT_EQ(run(lines, {page_down}).marked(0x20), "");
}

TEST(Page, AWideLineRunsIntoTheNextRowButNotIntoTheStatusRow) {
  const std::string wide = std::string(80, '-') + "0123456789";
  const Outcome outcome = run(numbered_lines(24, {{5, wide}, {23, wide + "\t"}}), {});
  EXPECT_EQ(outcome.row(6), "line 66789");
  EXPECT_EQ(outcome.row(23), std::string(80, '-'));
  EXPECT_EQ(outcome.row(24), status_text);
}

TEST(Page, ColoursMarkersAndTextsComeFromTheImageButTheStateDoesNot) {
  std::string image = image_of(numbered_lines(30, {{0, "a*b*\xE0"}}));
  // The page gets 0x9E, whose high digit 9 is also the border colour, and the status row gets
  // 0x30. The asterisk takes over as the marker for 0x5A, which makes 0xE0 an ordinary character.
  image = patched(image, 0x105, "\x9E\x30\x5A*");
  image = patched(image, 0x5CA, "[mine]");
  // Fills the stored state with 0xFF; the run must come out the same as if these bytes had not
  // been touched.
  image = patched(image, 0x3BB, std::string(0x3FE - 0x3BB, '\xFF'));
  const Outcome outcome = run_image(image, {});
  EXPECT_EQ(outcome.row(0), "ab\xE0");
  EXPECT_EQ(outcome.marked(0x5A), "0,1:b");
  EXPECT_EQ(outcome.attribute(0, 0), 0x9E);
  EXPECT_EQ(outcome.video.border_colour, 9);
  EXPECT_EQ(outcome.row(24).substr(0, 9), "[mine]xit");
  EXPECT_EQ(outcome.attribute(24, 0), 0x30);
}

TEST(Page, OnlyTheRetraceSwitchWaitsForEachCharacter) {
  const Lines lines{"a\0\t\xE0z"s, "bc"};
  const int for_the_first_clear = 1;
  EXPECT_EQ(run(lines, {}).retrace_waits, for_the_first_clear);
  EXPECT_EQ(run(lines, {}, standard_output).retrace_waits, for_the_first_clear);
  // The 5 are a, NUL, z, b and c; the tab and the marker add no wait.
  EXPECT_EQ(run(lines, {}, {.arguments = {"/c"}}).retrace_waits, for_the_first_clear + 1 + 5);
}

TEST(StandardOutputPage, EndsALineUnlessItsStoredBytesFillARow) {
  const std::string almost(79, 'a');
  const std::string full(80, 'b');
  const Outcome outcome = run({almost, full, "\t\xE0\0"s}, {}, {.arguments = {"/s"}, .output_redirected = true});
  // The 80-byte line has no line end, so the eight blanks of the next line's tab follow it
  // directly. Marker bytes go out as they are stored.
  EXPECT_EQ(outcome.redirected_output, almost + "\r\n" + full + "        \xE0\0\r\n"s);
  EXPECT_EQ(outcome.row(0), "");
  EXPECT_EQ(outcome.row(24), status_text);
}

TEST(StandardOutputPage, AWideLinePushesTheRestDownAndMayScrollTheScreen) {
  // Two tabs and 64 dashes fill 16 + 64 = 80 columns, so "wrapped" starts a new row. The line
  // stores only 73 bytes and therefore still gets a line end.
  const std::string wide = "\t\t" + std::string(64, '-') + "wrapped";
  const Outcome pushed = run({wide, "next"}, {}, standard_output);
  EXPECT_EQ(pushed.row(1), "wrapped");
  EXPECT_EQ(pushed.row(2), "next");
  EXPECT_EQ(pushed.video.cursor(), (Position{0, 0}));

  const Outcome scrolled = run(numbered_lines(24, {{0, wide}}), {}, standard_output);
  EXPECT_EQ(scrolled.row(0), "wrapped");
  EXPECT_EQ(scrolled.row(23).substr(0, 9), "line 23it");
  EXPECT_EQ(scrolled.row(24), "");
}

}  // namespace
}  // namespace pagebook
