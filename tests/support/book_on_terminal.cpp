/*
 * Puts a finished book in a scratch folder, runs it on a pseudo-terminal and turns its output into
 * a screen that tests can question. Output moves on only while a test waits: the waiting methods
 * fetch what has arrived, keep the raw bytes and feed them to the model.
 */
#include "tests/support/book_on_terminal.h"

#include <chrono>
#include <thread>

#include "tools/book_file.h"

namespace pagebook {

using namespace std::chrono_literals;

// `done` is tried before the clock is looked at, so it runs at least once.
bool eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

BookOnTerminal::BookOnTerminal(const Lines& lines, int rows, int columns)
    : process(rows, columns), screen(rows, columns), modes_found_(process.modes()) {
  write_book(read_file(CHECKED_READER), image_of(lines), folder / "book");
}

void BookOnTerminal::start(const std::string& command) {
  // The limit keeps a crash from leaving a core file in the folder.
  process.start({"bash", "-c", "ulimit -c 0; " + command}, folder.path());
}

testing::AssertionResult BookOnTerminal::shows(int row, std::string_view text) {
  return comes_to([&] { return screen.row(row) == text; }) << "\nrow " << row << " should be \"" << text << '"';
}

testing::AssertionResult BookOnTerminal::comes_to(const std::function<bool()>& state) {
  eventually([&] {
    // Asked before reading: once the program has ended, the read that follows gets its last
    // output. Asked afterwards, output written in between could be missed.
    const bool ended = process.result().has_value();
    read_output();
    return ended || state();
  });
  // Judged once more, so that an ended program or a timeout still gets a true answer.
  return testing::AssertionResult(state()) << "the terminal shows:\n" << screen.text();
}

std::optional<int> BookOnTerminal::result() {
  EXPECT_TRUE(comes_to([this] { return process.result().has_value(); }));
  read_output();
  return process.result();
}

std::optional<int> BookOnTerminal::run(const std::string& command) {
  start(command);
  return result();
}

testing::AssertionResult BookOnTerminal::terminal_is_as_found() const {
  if (process.modes() != modes_found_) return testing::AssertionFailure() << "the line settings differ";
  return testing::AssertionResult(screen.undisturbed()) << "a mode, the colours or the scroll region differ";
}

void BookOnTerminal::read_output() {
  for (std::string bytes; !(bytes = process.receive(0ms)).empty();) {
    received += bytes;
    screen.feed(bytes);
  }
}

}  // namespace pagebook
