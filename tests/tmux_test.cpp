// The sample book as it is shipped, alone in a folder, under a real shell in a real terminal.
#include <gmock/gmock.h>

#include <cstdio>

#include "tests/support/book_on_terminal.h"
#include "tools/book_file.h"
#include "tools/text_layout.h"

namespace pagebook {
namespace {

using testing::HasSubstr;

// Collects what the command writes until its end. A status other than 0 fails the test, but the
// output is still handed back.
std::string output_of(const std::string& command) {
  std::string output;
  std::FILE* pipe = popen(command.c_str(), "r");
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

// Each test has a tmux server of its own, reached by a socket in `server_folder_`. Socket and
// settings stay out of `folder_`, where the shell and the book run.
class Tmux : public testing::Test {
 protected:
  void SetUp() override {
    const std::string guide = read_file(PROJECT_FOLDER "/books/guide.txt");
    write_book(read_file(READER), lay_out_text(guide, "GUIDE.TXT").image, folder_ / "guide");
    // Without tmux's status line all 25 rows belong to the book.
    server_folder_.write("settings", "set -g status off\n");
    // The environment is pinned down: NO_COLOR would take the colours away, and a startup file
    // could change the prompt that the tests wait for.
    tmux("-f '" + (server_folder_ / "settings").string() + "' new -d -x 80 -y 25 -c '" + folder_.path().string() +
         "' 'env -u NO_COLOR HISTFILE= PS1=ready: bash --norc'");
    ASSERT_TRUE(shows("ready:"));
    press("'./guide' Enter");
    ASSERT_TRUE(shows("PgUp  ↑↓  PgDn"));
  }

  // The server runs on its own in the background and would outlive the test.
  void TearDown() override { tmux("kill-server"); }

  std::string tmux(const std::string& command) {
    return output_of("tmux -u -S '" + (server_folder_ / "socket").string() + "' " + command);
  }

  void press(const std::string& keys) { tmux("send-keys " + keys); }

  // Captures the pane again and again until the text is there; the last capture goes into the
  // failure message. Rows are joined by newlines, so a text with \n in it can span rows.
  testing::AssertionResult shows(const std::string& text) {
    std::string screen;
    const bool shown = eventually([&] { return (screen = tmux("capture-pane -p")).find(text) != std::string::npos; });
    return testing::AssertionResult(shown) << "no \"" << text << "\" in:\n" << screen;
  }

  ScratchFolder folder_;
  ScratchFolder server_folder_;
};

TEST_F(Tmux, TheGuideCanBeReadSearchedAndSaved) {
  const std::string coloured = tmux("capture-pane -p -e");
  for (const char* look : {"\033[97m", "\033[44m", "\033[42m PgDn ", "\033[93m\033[41m ESC:Exit"}) {
    EXPECT_THAT(coloured, HasSubstr(look));
  }
  // The steps build on each other, so their order matters. M-f and its y write GUIDE.TXT, the name
  // given in SetUp, into the book's folder.
  const std::pair<std::string, std::string> steps[] = {
      {"NPage", "A page is 24 lines"},
      {"End", "The end"},
      {"PPage", "Pause mode"},
      {"Home", "p a g e b o o k"},
      {"Down Down", "Moving about\n"},
      {"Up Up F2 F2", "something to practise on"},
      {"0 4 Enter", "GUIDE.TXT"},
      {"F1", "│ F2    :  Other Chapters"},
      {"Escape", "asks a question, and"},
      {"M-f", "Do you wish to continue?"},
      {"y F7 HERON Enter", "The heron stands"},
  };
  for (const auto& [keys, text] : steps) {
    press(keys);
    ASSERT_TRUE(shows(text)) << keys;
  }
  // HERON was typed in capitals, so this also shows that the search ignores case.
  EXPECT_THAT(tmux("capture-pane -p -e"), HasSubstr("\033[93m\033[41mheron"));
  EXPECT_THAT(folder_.read("GUIDE.TXT"), HasSubstr("\r\n            and reads the water, line by line.\r\n"));

  press("Escape");
  ASSERT_TRUE(shows("ready:./guide\nready:"));
  // The single quotes keep `$?` from the shell that runs tmux, so the one in the pane expands it.
  press("'echo code $?' Enter");
  EXPECT_TRUE(shows("ready:echo code $?\ncode 0"));
}

TEST_F(Tmux, AStoppedBookComesBackWithItsPromptOpen) {
  press("f riv");
  ASSERT_TRUE(shows("Find:riv"));
  const std::string before = tmux("capture-pane -p");
  press("C-z Right");  // A key on its heels must not keep the book from waking up.
  ASSERT_TRUE(shows("Stopped"));
  // While stopped, the book must have left the alternate screen, let go of the mouse, and put the
  // cursor and line wrapping back on.
  EXPECT_EQ(tmux("display -p '#{alternate_on} #{mouse_any_flag} #{cursor_flag} #{wrap_flag}'"), "0 0 1 1\n");

  press("fg Enter");
  ASSERT_TRUE(shows(before));
  press("C-z");
  ASSERT_TRUE(shows("ready:"));
  // `bg` lets the book run on without the terminal in its hands, and `wait` holds `fg` back until
  // the job changes state.
  press("'bg; wait %1; fg' Enter");
  ASSERT_TRUE(shows(before));
  // These letters complete the `riv` typed before the first stop, so the entry itself must have
  // survived.
  press("er Enter");
  EXPECT_TRUE(shows("where the river bends"));
}

TEST(Reader, NeedsNoLibraryAndHoldsNoExceptionMachinery) {
  EXPECT_THAT(output_of("LC_ALL=C readelf --dynamic '" READER "'"), HasSubstr("no dynamic section"));
  const std::string reader = read_file(READER);
  for (const char* trace : {"St9exception", "terminate called"}) {
    EXPECT_EQ(reader.find(trace), std::string::npos) << trace;
  }
}

}  // namespace
}  // namespace pagebook
