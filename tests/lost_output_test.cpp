/*
 * Runs the book from a shell on a terminal, with full devices, closed pipes, size limits and
 * missing folders in its way. Each command is checked by its exit code, the exact text left on the
 * screen and the files left in its folder. The rule behind the cases is that a copy either
 * replaces BOOK.TXT completely or leaves the earlier one untouched, with no draft beside it.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/posix/posix_host.h"
#include "tests/support/book_on_terminal.h"

namespace pagebook {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// ESC f is how a terminal sends Alt-F, and the y answers its question. The backslash is doubled so
// that the shell's printf makes the ESC.
const std::string save_copy = "printf '\\033fy' | ./book";
const std::string print = "printf '\\033hy' | ./book";
// Leaves descriptor 6 as a pipe with no reader. Opening 5 for both directions first keeps either
// open from blocking; closing 5 then removes the only reader, so a write to 6 fails with a broken
// pipe.
const std::string closed_pipe = "mkfifo pipe; exec 5<>pipe 6>pipe 5<&-; rm pipe; ";

TEST(TextCopy, ReplacesAnEarlierFileAndKeepsItsPermissions) {
  const std::pair<std::string, fs::perms> cases[] = {
      {"umask 027; ", fs::perms{0640}},
      {"umask 077; seq 1000 >BOOK.TXT; chmod 664 BOOK.TXT; ", fs::perms{0664}},
  };
  for (const auto& [preparation, permissions] : cases) {
    BookOnTerminal book({"a\tb"});
    EXPECT_EQ(book.run(preparation + "printf '\\033fy\\033fy' | ./book"), 0);
    EXPECT_EQ(book.folder.read("BOOK.TXT"), "a        b\r\n");
    EXPECT_EQ(fs::status(book.folder / "BOOK.TXT").permissions(), permissions);
    EXPECT_EQ(book.folder.names(), (Names{"book", "BOOK.TXT"}));
  }
}

TEST(TextCopy, AFailureLeavesWhatWasThereAndSaysWhy) {
  const struct {
    std::string preparation;
    std::string cause;
    // The path at which the old text must still be found. For the link it is BOOK.TXT itself, read
    // through to d/target.
    std::string earlier = "BOOK.TXT";
  } cases[] = {
      {"echo old >BOOK.TXT; ulimit -f 1; ", "File too large"},
      {"echo old >BOOK.TXT; chmod 444 BOOK.TXT; ", "Permission denied"},
      {"mkdir BOOK.TXT; echo old >BOOK.TXT/inner; ", "something of that name", "BOOK.TXT/inner"},
      {"mkdir d; echo old >d/target; ln -s d/target BOOK.TXT; ", "something of that name"},
  };
  for (const auto& [preparation, cause, earlier] : cases) {
    BookOnTerminal book(numbered_lines(500), 25, 150);
    EXPECT_EQ(book.run(preparation + save_copy), 1);
    EXPECT_THAT(book.screen.text(),
                testing::StartsWith("DOS Write Error.\npagebook: cannot write to BOOK.TXT: " + cause));
    EXPECT_EQ(book.folder.read(earlier), "old\n");
    EXPECT_THAT(book.folder.names(), testing::IsSubsetOf({"book", "BOOK.TXT", "d"}));
  }
}

TEST(TextCopy, ASignalLeavesNoDraftBehind) {
  const ScratchFolder folder;
  folder.write("BOOK.TXT", "old");
  const auto die_while_writing = [&folder] {
    static VideoAdapter video;
    static PosixHost host(video);
    fs::current_path(folder.path());
    // The signal is raised only after half the text has been written; if that fails, the child
    // process does not die by SIGTERM and the expectation fails. The change of folder happens in
    // the child too, so the test program stays where it was.
    if (const auto copy = host.create("BOOK.TXT"); copy && host.write(*copy, "half")) raise(SIGTERM);
  };
  EXPECT_EXIT(die_while_writing(), testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(folder.names(), Names{"BOOK.TXT"});
  EXPECT_EQ(folder.read("BOOK.TXT"), "old");
}

TEST(LostOutput, EndsWithTheCauseAndCodeOne) {
  const std::string write_error = "DOS Write Error.\npagebook: cannot write to ";
  const std::string no_printer = "the printer: none is attached; start the book with 4>FILE or 4> >(lp -o raw)";
  // The printer is descriptor 4. Output lost from a question brings the DOS line first, while lost
  // standard output brings only the cause.
  const std::pair<std::string, std::string> cases[] = {
      {print, write_error + no_printer},
      {print + " 3</dev/null", write_error + no_printer},  // The book's own first descriptor is then 4.
      {print + " 4>/dev/full", write_error + "the printer: No space left on device"},
      {closed_pipe + print + " 4>&6", write_error + "the printer: Broken pipe"},
      {"printf y | ./book /h", "Printer ready? <y/n>: " + write_error + no_printer},
      {"mkdir d; cd d; rmdir ../d; printf '\\033fy' | ../book", write_error + "BOOK.TXT: No such file or directory"},
      {"yes | ./book /p >/dev/full", "pagebook: cannot write to standard output: No space left on device"},
      {"./book /s >&- </dev/null", "pagebook: cannot write to standard output: Bad file descriptor"},
  };
  for (const auto& [command, text] : cases) {
    // The screen is 150 columns wide because the longest message has 102 characters and would wrap
    // at 80.
    BookOnTerminal book(numbered_lines(100), 25, 150);
    EXPECT_EQ(book.run(command), 1) << command;
    EXPECT_EQ(book.screen.text(), text) << command;
    EXPECT_TRUE(book.terminal_is_as_found()) << command;
  }
}

// A reader of standard output may stop early, so this ends with code 0, whereas the same broken
// pipe at the printer is a loss.
TEST(LostOutput, AClosedPipeOnStandardOutputIsNoLoss) {
  BookOnTerminal book;
  EXPECT_EQ(book.run(closed_pipe + "yes | ./book /p >&6"), 0);
  EXPECT_EQ(book.screen.text(), "");
}

}  // namespace
}  // namespace pagebook
