// Seeded, so a failure comes back on every run. Besides the expectations here, the sanitizers are watching.
#include <gmock/gmock.h>

#include <random>

#include "document/image_check.h"
#include "document/line.h"
#include "tests/support/book_on_terminal.h"
#include "tests/support/scripted_run.h"

namespace pagebook {
namespace {

using namespace std::literals;
using enum ScanCode;

char any_byte(std::mt19937& random) { return static_cast<char>(random()); }

Lines random_lines(std::mt19937& random) {
  // The sv suffix keeps the bytes after the NUL, where a plain literal would end.
  constexpr std::string_view favourites = "aA \t\0\xE0\xE1\xE2\xFF"sv;
  Lines lines(1 + random() % 120, "a");
  for (std::string& line : lines) {
    const std::size_t length = random() % 140;
    // Targets run up to 139 and a tab adds eight columns at once, so lines may pass the limit. The
    // trimming after this loop brings them back, which makes lines of just the greatest length
    // common. The leading "a" keeps a line from being empty.
    while (expanded_length(line) < length) {
      const char byte = random() % 2 == 0 ? any_byte(random) : favourites[random() % favourites.size()];
      // An image with a CR or LF inside a line would be refused.
      if (byte != '\r' && byte != '\n') line += byte;
    }
    while (expanded_length(line) > max_expanded_length) line.pop_back();
  }
  return lines;
}

/// Noise, with enough real keys in it to get somewhere. It has no two ESCs together, so the run goes on to its end.
std::string random_input(std::mt19937& random) {
  // Two of these are only the beginnings of mouse reports, so the noise after them supplies the
  // rest.
  constexpr std::string_view keys[] = {"\033[A",  "\033[B", "\033[5~", "\033[6~", "\033[H", "\033[F",
                                       "\033OQ",  "\033OR", "fa\r",    "r",       "02\r",   "\033hy",
                                       "\033f\r", "\033[M", "\033[<",  "\x7F"};
  std::string input;
  while (input.size() < 40000) {
    if (random() % 2 == 0) {
      // None of the keys ends in ESC and the random bytes leave it out, so an ESC is never
      // followed directly by another.
      input += keys[random() % std::size(keys)];
    } else if (const char byte = any_byte(random); byte != escape) {
      input += byte;
    }
  }
  return input;
}

TEST(RandomInput, NeverKnocksABookOver) {
  for (unsigned seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    // A fresh generator for each seed lets the seed in the trace reproduce a failure by itself.
    std::mt19937 random(seed);
    BookOnTerminal book(random_lines(random), 1 + static_cast<int>(random() % 40),
                        1 + static_cast<int>(random() % 120));
    book.folder.write("keys", random_input(random));
    // Descriptor 4 gives the book a printer; without it, a y after Alt-H would end the run with
    // code 1.
    EXPECT_EQ(book.run("exec ./book <keys 4>/dev/null "s + std::array{"", "/s", "/c", "/s", "/p"}[seed % 5]), 0);
    EXPECT_TRUE(book.terminal_is_as_found());
    // BOOK.TXT appears only if the noise happened to answer yes to a copy.
    EXPECT_THAT(book.folder.names(), testing::IsSubsetOf({"book", "keys", "BOOK.TXT"}));
  }
}

std::string damaged(std::string file, std::mt19937& random) {
  // The header, the bound fields, the three stored lengths, and anywhere at all.
  const std::pair<std::size_t, std::size_t> stretches[] = {
      {0, 64}, {64, 48}, {64 + 0x398, 2}, {64 + 0x46D, 2}, {64 + 0x4C9, 1}, {0, file.size()}, {0, file.size()}};
  for (auto hits = 1 + random() % 3; hits > 0; --hits) {
    const auto [first, size] = stretches[random() % std::size(stretches)];
    file[first + random() % size] = any_byte(random);
  }
  // One file in ten is also cut short or lengthened by up to 99 NUL bytes.
  if (random() % 10 == 0) file.resize(random() % (file.size() + 100));
  return file;
}

TEST(DamagedImages, AreRefusedOrHarmless) {
  std::mt19937 random(1);
  const Keys tour{f2, f3, "fa\rrr", end, down, f1, esc, "02\r", alt_f, "y", alt_h, "y", esc};
  int accepted = 0;
  for (int round = 0; round < 1500; ++round) {
    const std::string file = damaged(program_file_of(image_of(random_lines(random))), random);
    // A refused file has met its expectation; only accepted ones are run.
    if (check_program_file(file)) continue;
    ++accepted;
    for (const char* argument : {"", "/s", "/?"}) {
      // The run takes the bare image, so the header is taken off.
      const Outcome outcome = run_image(file.substr(64), tour, {.arguments = {argument}});
      ASSERT_TRUE(outcome.exit_code) << round;
      // A damaged name that was accepted may have at most nine characters, with no slash and no
      // leading dot, so the copy cannot land outside its folder.
      for (const auto& [name, text] : outcome.files)
        EXPECT_THAT(name, testing::MatchesRegex("[^./][^/]{0,8}")) << round;
    }
  }
  // Guards the test itself: if nearly all files were refused, or nearly all accepted, one half of
  // it would be checking next to nothing.
  EXPECT_GT(accepted, 100);
  EXPECT_LT(accepted, 1400);
}

}  // namespace
}  // namespace pagebook
