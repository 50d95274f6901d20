/*
 * Starts the book through shell commands on a modelled terminal and judges it by what the screen
 * shows and the state it is left in. A test types keys or mouse reports, or sends a signal, and
 * waits for a row to come right before it gives input that depends on it. The exit status and the
 * terminal's modes are compared once the run is over. Rows count from 0, so the bottom row of 25
 * is row 24.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "tests/support/book_on_terminal.h"

namespace pagebook {
namespace {

using namespace std::string_literals;
using Look = TerminalModel::Look;

const std::string status_row = " ESC:Exit   F1:Help   F/R:Find/Repeat   #:Page   Home   End   PgUp  ↑↓  PgDn";
const std::string find_prompt = " ESC:Exit   F1:Help   F/R:Find/Rep Find:ab              End   PgUp  ↑↓  PgDn";

TEST(Terminal, EveryWayOutGivesItBackEvenFromAPrompt) {
  const struct {
    std::string keys;
    int signal;
    int result;
  } cases[] = {
      {"\r\033", 0, 0},        {"\r\033[<2;1;1M", 0, 0}, {"\x03", 0, -SIGINT},    {"\x1C", 0, -SIGQUIT},
      {"", SIGTERM, -SIGTERM}, {"", SIGHUP, -SIGHUP},    {"", SIGSEGV, -SIGSEGV}, {"", SIGRTMIN, -SIGRTMIN},
  };
  for (const auto& [keys, signal, result] : cases) {
    SCOPED_TRACE(testing::PrintToString(keys) + " " + std::to_string(signal));
    BookOnTerminal book;
    // `exec` puts the book in the shell's place, so the pid signalled and the result read are the
    // book's own.
    book.start("echo before; exec ./book");
    ASSERT_TRUE(book.shows(24, status_row));
    book.type("fab");
    ASSERT_TRUE(book.shows(24, find_prompt));
    // The book must have changed something by now, or the same check after its end would prove
    // nothing.
    EXPECT_FALSE(book.terminal_is_as_found());
    book.type(keys);
    // Signal 0 delivers nothing, so in those cases the keys alone have to end the run.
    kill(book.process.pid(), signal);
    EXPECT_EQ(book.result(), result);
    EXPECT_TRUE(book.terminal_is_as_found());
    EXPECT_EQ(book.screen.text(), "before");
  }
}

TEST(Terminal, NoByteOfADocumentReachesItAsAControl) {
  for (const char* command : {"exec ./book", "exec ./book /s", "exec setsid -w ./book /s"}) {
    // The `s` suffix keeps the bytes from the NUL on. NUL and 0xFF are the two blanks before the
    // dot in the expected row.
    BookOnTerminal book({"\033[2J\a\b\x9B\x0E\0\xFF."s});
    book.start(command);
    EXPECT_TRUE(book.shows(0, "←[2J•◘¢♫  .")) << command;
    book.type("\033");
    EXPECT_EQ(book.result(), 0);
    EXPECT_EQ(book.screen.bells, 0);
  }
}

TEST(Terminal, NoKeyNotchOrBellIsLostInABurst) {
  BookOnTerminal book(numbered_lines(6000));
  book.start();
  ASSERT_TRUE(book.shows(0, "line 0"));
  const std::string click = "\033[<0;1;1M\033[<0;1;1m";
  book.type(repeated("\033[B", 3000) + repeated("\033[<65;1;1M", 1000) + "rrr" + repeated("\033[M`!!", 48) + click +
            click);
  EXPECT_TRUE(book.comes_to([&] { return book.screen.bells == 3 && book.screen.row(0) == "line 4000"; }));
  book.type("\033[A");
  EXPECT_TRUE(book.shows(0, "line 3999"));
}

TEST(Terminal, AHeldLeftButtonIsOneLineUp) {
  BookOnTerminal book;
  book.start();
  ASSERT_TRUE(book.shows(0, "line 0"));
  EXPECT_TRUE(book.screen.reports_mouse());
  book.type("\033[6~\033[<0;1;1M");
  EXPECT_TRUE(book.shows(0, "line 23"));
  book.type("\033[<0;1;1m\033[A");
  EXPECT_TRUE(book.shows(0, "line 22"));
}

TEST(Terminal, TheRightButtonsReportsDoNotReachTheShell) {
  BookOnTerminal book;
  book.start("./book; echo ready; read -r typed; echo \"[$typed]\"");
  ASSERT_TRUE(book.shows(0, "line 0"));
  // More than the book reads at once, and all of it there before the book looks.
  kill(-book.process.pid(), SIGSTOP);
  // A pair is 18 bytes, so this is 5400. The first report ends the book, and the rest must be gone
  // before `read` runs, or they would land in `typed`.
  book.type(repeated("\033[<2;1;1M\033[<2;1;1m", 300));
  kill(-book.process.pid(), SIGCONT);
  ASSERT_TRUE(book.shows(0, "ready"));
  book.type("ls\r");
  EXPECT_TRUE(book.shows(2, "[ls]"));
}

TEST(Terminal, AResizeDrawsTheScreenAgain) {
  BookOnTerminal book(numbered_lines(100), 24, 80);
  book.start();
  ASSERT_TRUE(book.shows(23, "line 23"));
  book.type("fab");
  ASSERT_TRUE(book.shows(23, find_prompt));

  // The model goes first, so its rubbish is in place before the book learns of the new size, and a
  // row that reads right has been drawn again.
  book.screen.resize(30, 100);
  book.process.resize(30, 100);
  EXPECT_TRUE(book.shows(24, find_prompt));
  EXPECT_EQ(book.screen.at(29, 99).look.background, 4);

  book.screen.resize(25, 80);
  book.process.resize(0, 0);
  EXPECT_TRUE(book.shows(24, find_prompt));
}

TEST(Terminal, TheEnvironmentDecidesWhetherThereIsColour) {
  const std::pair<std::string, Look> cases[] = {
      {"NO_COLOR=", {11, 1}},
      {"NO_COLOR=1", {.reverse = true}},
      {"TERM=vt100", {.reverse = true}},
      {"TERM=vt220", {.reverse = true}},
  };
  for (const auto& [setting, hit] : cases) {
    BookOnTerminal book;
    book.start(setting + " exec ./book");
    ASSERT_TRUE(book.shows(0, "line 0"));
    book.type("fline 30\r");
    ASSERT_TRUE(book.shows(23, "line 47"));
    EXPECT_EQ(book.screen.at(6, 0).look, hit) << setting;
  }
}

TEST(Terminal, XtermIsAskedToSendAltAsEscapeAndGetsItsSettingBack) {
  BookOnTerminal book;
  book.start("XTERM_VERSION=1 exec ./book");
  ASSERT_TRUE(book.shows(0, "line 0"));
  EXPECT_TRUE(book.screen.alt_sends_escape());
  book.type("\033");
  EXPECT_EQ(book.result(), 0);
  EXPECT_TRUE(book.terminal_is_as_found());
}

TEST(Terminal, TheUsageTextAndTheHardCopyStayInTheShellsFlow) {
  BookOnTerminal book({"text"}, 25, 150);
  book.start("./book /x; echo $?; ./book /h 4>printed; echo $?");
  ASSERT_TRUE(book.shows(4, "Printer ready? <y/n>:"));
  book.type("y");
  book.result();
  EXPECT_THAT(book.screen.text(),
              testing::MatchesRegex("\nCom File .* copy.\nUnknown Parameter.\n2\nPrinter ready. <y/n>:\n0"));
  EXPECT_THAT(book.received, testing::Not(testing::HasSubstr("1049")));
  EXPECT_EQ(book.folder.read("printed"), "text\r\n\f\f");
  EXPECT_TRUE(book.terminal_is_as_found());
}

TEST(Terminal, KeysAndOutputMayBeRedirectedWithOrWithoutOne) {
  std::string all_lines;
  for (const std::string& line : numbered_lines(100)) all_lines += line + "\r\n";
  // In the last case no line has an x, so the search and its repeat ring once each, even with a
  // right click between them.
  const std::pair<std::string, std::string> cases[] = {
      {"yes | $detach ./book /p >out", all_lines},
      {"printf y | $detach ./book /h 4>out >/dev/null", all_lines + "\f\f"},
      {"$detach ./book /h 4>out >/dev/null </dev/null", ""},
      {"$detach ./book >out <&-", ""},
      {"printf 'fx\\r\\033[<2;1;1M\\033[<2;1;1mr' | $detach ./book >out", " Find:              x\a\a"},
  };
  for (const auto& [command, output] : cases) {
    for (const char* prefix : {"detach=; ", "detach='setsid -w'; "}) {
      SCOPED_TRACE(prefix + command);
      BookOnTerminal book;
      EXPECT_EQ(book.run(prefix + command), 0);
      EXPECT_EQ(book.folder.read("out"), output);
      EXPECT_TRUE(book.terminal_is_as_found());
      EXPECT_THAT(book.received, testing::Not(testing::HasSubstr("?1000h")));
    }
  }
}

TEST(Terminal, TheRunEndsWhenItGoesAwayEvenIfTheSignalIsIgnored) {
  // An ignored signal stays ignored across `exec`, so the book has to notice the loss itself. The
  // second command takes keys from a FIFO opened for both reading and writing, which never comes
  // to an end, so the keys cannot tell it either.
  for (const char* command : {"exec ./book", "mkfifo silent; exec ./book <>silent"}) {
    BookOnTerminal book;
    book.start("trap '' HUP; "s + command);
    ASSERT_TRUE(book.shows(0, "line 0"));
    book.process.hang_up();
    EXPECT_EQ(book.result(), 0) << command;
  }
}

}  // namespace
}  // namespace pagebook
