#include <gtest/gtest.h>

#include "tests/support/scripted_run.h"

namespace pagebook {
namespace {

using namespace std::string_literals;
using enum ScanCode;

constexpr int highlight = 0x4E;

struct Search {
  Keys keys;
  int top_line;
  std::string hit;
  int bells = 0;
};

/// `endings` go behind a line's number and a tab, so that the top row always tells the position.
void expect_searches(int line_count, const std::map<int, std::string>& endings,
                     std::initializer_list<Search> searches) {
  Lines lines = numbered_lines(line_count);
  for (const auto& [line, text] : endings) lines.at(static_cast<std::size_t>(line)) += "\t" + text;
  for (const auto& [keys, top_line, hit, bells] : searches) {
    const Outcome outcome = run(lines, keys);
    // Skips "line "; stoi then stops at the first character that is no digit, so an ending in the
    // top row does not matter.
    EXPECT_EQ(std::stoi(outcome.row(0).substr(5)), top_line) << keys;
    EXPECT_EQ(outcome.marked(highlight), hit) << keys;
    EXPECT_EQ(outcome.bells, bells) << keys;
    EXPECT_EQ(outcome.row(24), status_text) << keys;
  }
}

TEST(Find, ComparesOnlyLettersWithoutCaseAndOnlyWithinALine) {
  expect_searches(100, {{30, "ABC abc {x}"}, {60, "twelve chars"}, {99, "Abc"}},
                  {
                      {{"faBc\r"}, 24, "6,15:ABC"},
                      {{"Fabc\r", "r"}, 96, "3,15:Abc"},  // one hit in a line
                      {{f7, "abc", esc, f8}, 96, "3,15:Abc"},
                      {{"fabx\bc\x80\x01\r"}, 24, "6,15:ABC"},
                      {{"ftwelve chars"}, 48, "12,15:twelve chars"},
                      {{down, "f[x]\r"}, 1, "", 1},
                      {{down, "f41line\r"}, 1, "", 1},
                      {{down, "R"}, 1, "", 1},
                      {{"fabc\r", "f\r", "r"}, 24, "", 1},  // the empty prompt lost the text
                  });
}

TEST(Find, VisitsEachMatchingLineOnceWhateverIsPressedBetween) {
  for (const Input& between : Keys{"", "x", f5, home, end, "02\r", {left_click}}) {
    const auto after_repeats = [&](int count) {
      Keys keys{page_down, "fkey\r"};
      for (int i = 0; i < count; ++i) keys.insert(keys.end(), {between, "r"});
      return keys;
    };
    const std::map<int, std::string> matches{{0, "key"}, {24, "key"}, {50, "key"}};
    // The search begins below the top line, 24, so it meets 50 first, wraps round to 0 and takes
    // 24 last. The three further repeats each ring the bell.
    expect_searches(
        100, matches,
        {{after_repeats(0), 48, "2,15:key"}, {after_repeats(1), 0, "0,14:key"}, {after_repeats(2), 24, "0,15:key"}});
    EXPECT_EQ(run(numbered_lines(100, matches), after_repeats(5)).bells, 3);
  }
}

TEST(Find, ReachesTheFirstLineTheStartLineAndFarPages) {
  expect_searches(1, {{0, "key"}}, {{{"fkey\r"}, 0, "0,14:key"}, {{"fkey\rr"}, 0, "", 1}});
  expect_searches(25, {{24, "key"}}, {{{page_down, "fkey\r"}, 24, "0,15:key"}});
  expect_searches(6400, {{6150, "key"}}, {{{"fkey\r"}, 6144, "6,17:key"}});
}

TEST(Find, ThePromptCoversPartOfTheStatusRow) {
  const Outcome outcome = run(numbered_lines(3), {"fAb"});
  // The prompt takes over from column 34, so "Ab" stands in columns 40 and 41 with the cursor
  // behind it, and "End" in column 56 is untouched.
  EXPECT_EQ(outcome.row(24).substr(30, 29), "/Rep Find:Ab              End");
  EXPECT_EQ(outcome.video.cursor(), (Position{24, 42}));
  EXPECT_TRUE(outcome.video.cursor_shape.visible());
}

TEST(MarkJump, GoesFromMarkToMarkAndWrapsAround) {
  // A jump starts two lines on: from 99 it passes over 0 and finds 1. The s suffix keeps the 00h
  // byte, which a plain literal would lose as its terminator.
  expect_searches(100, {{1, "\0"s}, {30, "\0"s}, {31, "\0"s}, {70, "\xFF"}, {99, "\0"s}},
                  {
                      {{f2}, 24, "6,15:\0"s},      // steps over the second line of the page
                      {{f2, f2}, 96, "3,15:\0"s},  // and over the line after a hit
                      {{f2, "r"}, 24, "7,15:\0"s},
                      {{f2, f2, f2}, 0, "1,14:\0"s},
                      {{f3}, 48, "22,15:\xFF"},
                      {{f3, f3}, 48, "22,15:\xFF"},
                      {{f2, "fnowhere\r"}, 24, "", 1},
                      {{f3, "r"}, 48, "", 1},
                  });
}

TEST(MarkJump, AMissShowsThePageFromTheLastHitOrWhereItWas) {
  expect_searches(100, {{30, "key"}, {99, "last"}},
                  {{{f2}, 0, "", 1}, {{down, f3}, 1, "", 1}, {{"fkey\r", f2}, 30, "", 1}, {{"flast\r", f2}, 0, "", 1}});
}

TEST(Highlight, BeginsInTheHitsColumnAndStopsAtTheStatusRow) {
  const Machine standard_output{.arguments = {"/s"}};
  const struct {
    Machine machine;
    int row;
    std::string line;
    std::string hit;
  } cases[] = {
      {{}, 1, "\t\t-key", "1,17:key"},
      {{}, 1, "\xE0-\xE0key", "1,1:key"},
      {standard_output, 1, "\xE0\t\xE0key", "1,10:key"},
      {{}, 23, std::string(78, '-') + "key", "23,78:ke"},
      {standard_output, 23, std::string(78, '-') + "key", "23,78:ke"},
      {{}, 23, std::string(120, '-') + "key", ""},
  };
  for (auto [machine, row, line, hit] : cases) {
    // The 24 lines fill rows 0 to 23. In row 23, 78 dashes leave cells 78 and 79 for "ke", and a
    // "y" written on would land in the status row, whose attribute is 0x61 here.
    const std::string dark_status_row = patched(image_of(numbered_lines(24, {{row, line}})), 0x106, "\x61");
    const Outcome outcome = run_image(dark_status_row, {"fkey\r"}, machine);
    EXPECT_EQ(outcome.marked(0x69), hit) << line;
    for (int column = 0; column < 79; ++column) EXPECT_EQ(outcome.attribute(24, column), 0x61) << line;
  }
  EXPECT_EQ(run({"a", "a key"}, {"fkey\r"}, monochrome_machine).marked(0xF0), "1,2:key");
}

TEST(Highlight, StaysUntilThePageIsDrawnAgain) {
  expect_searches(100, {{5, "key"}}, {{{"fkey\r", "x", f5}, 0, "5,14:key"}, {{"fkey\r", home}, 0, ""}});
}

}  // namespace
}  // namespace pagebook
