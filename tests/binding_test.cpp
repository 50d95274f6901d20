/*
 * Tests the making of books at two levels. The TextLayout tests call the layout functions directly
 * and compare image bytes, refusals and line numbers. The Bind tests run shell commands in a
 * folder of their own and check the screen, the exit status and the files left behind.
 */
#include <gmock/gmock.h>

#include "tests/support/book_on_terminal.h"
#include "tools/refusal.h"
#include "tools/text_layout.h"

namespace pagebook {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// BIND and READER must be string literals, as they join with their neighbours. Tests add four
// arguments: text file, program file, name and output file, with '' for one left out.
const std::string bind = "'" BIND "' '" READER "' books ";

TEST(TextLayout, TurnsTextIntoStoredLines) {
  // An empty line is stored as one blank, while tabs and trailing blanks stay. The last case shows
  // that the limit counts stored bytes: 128 times é is 256 bytes of UTF-8 but fits.
  const std::pair<std::string, Lines> cases[] = {
      {"one\ntwo\n", {"one", "two"}},
      {"\uFEFFone\r\n\r\ntwo", {"one", " ", "two"}},
      {"\n", {" "}},
      {"\fa\tb \n", {"\0a\tb "s}},
      {"αßΓ é░☺←⌂\u00A0", {"\xE0\xE1\xE2 \x82\xB0\x01\x1B\x7F\xFF"}},
      {repeated("é", 128), {std::string(128, '\x82')}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(lay_out_text(text, "BOOK.TXT").image, image_of(lines)) << text;
}

TEST(TextLayout, PutsTheHeadsFieldsInTheirPlaces) {
  const std::string image = lay_out_text(repeated("x\n", 258), "NOTES.TXT").image;
  // Offsets count from 0x100, where the image begins, so 0x11F is index 0x1F. The s suffix keeps
  // zero bytes from ending the expected text.
  const std::pair<std::size_t, std::string> fields[] = {
      {0x100, "\xE9\x18\x05\x02\x01\x1F\x4E\x20\xE0\x50\xE1\x07\xE2"},
      {0x11F, "NOTES.TXT\0\0\xDA"s},
      {0x3B7, "\xD9\r\n\0\1\1"s},
      {0x406, "Printer ready? <y/n>: This will"},
      {0x45F, "?DOS Write Error.\r\n Find:              Unknown Parameter.\x12\0\r\nCom"s},
      {0x56D, "\x90\0 Press Any"s},
      {0x5BE, " Page:     \x0B ESC:Exit"},
      {0x10D3, "\1x\1x"},
  };
  for (const auto& [offset, bytes] : fields) EXPECT_EQ(image.substr(offset - 0x100, bytes.size()), bytes);
}

TEST(TextLayout, RefusesWhatItCannotKeepAndNamesTheLine) {
  const struct {
    std::string text;
    std::string message;
    int line;
  } cases[] = {
      {"", "empty", 0},
      {"\uFEFF", "empty", 0},
      {"a\ncaf\xE9\n", "UTF-8", 2},
      {"caf\xE9 au lait", "UTF-8", 1},
      {"\xC0\xAF", "UTF-8", 1},
      {"\xED\xA0\x80", "UTF-8", 1},
      {"a\n\n€", "U+20AC", 3},
      {"○", "U+25CB", 1},
      {"◙", "U+25D9", 1},
      {"♪", "U+266A", 1},
      {"\x1B[m", "U+001B", 1},
      {"\0"s, "U+0000", 1},
      {"a\rb\n", "CR", 1},
      {"a\r", "CR", 1},
      {"a\n\t" + std::string(121, 'x'), "`expand | fold -s`", 2},
      {std::string(129, 'x'), "`fold -s`", 1},
      {repeated("x\n", 30615), "too large", 30615},
  };
  for (const auto& [text, message, line] : cases) {
    try {
      lay_out_text(text, "BOOK.TXT");
      // Reached only when nothing was thrown; the remaining cases still run.
      ADD_FAILURE() << "accepted in spite of: " << message;
    } catch (const Refusal& refusal) {
      EXPECT_THAT(refusal.what(), HasSubstr(message));
      EXPECT_EQ(refusal.line(), line) << message;
    }
  }
}

TEST(TextLayout, ListsTheLinesWiderThanTheScreen) {
  const std::string row(80, 'x');
  const std::string text = row + "\nα" + row + "α\n" + row + "x\n\t" + row.substr(7);
  EXPECT_EQ(lay_out_text(text, "BOOK.TXT").wide_lines, (std::vector{3, 4}));
}

TEST(TextLayout, MakesANameFromAnyFileName) {
  EXPECT_EQ(default_document_name("some/where/notes.txt"), "NOTES.TXT");
  // The blank goes and five letters are kept. In the next case é leaves nothing to use, so the
  // name falls back to BOOK.TXT.
  EXPECT_EQ(default_document_name("my long.story.md"), "MYLON.TXT");
  EXPECT_EQ(default_document_name("é.txt"), "BOOK.TXT");
}

TEST(Bind, ARefusalIsOneMessageAndLeavesTheEarlierBook) {
  // /dev/zero never ends, so it must be refused while being read. The quotes around ~/old keep the
  // shell from expanding it, which leaves that to the program. ulimit makes the write itself fail.
  const std::pair<std::string, std::string> cases[] = {
      {bind + "bad.txt '' '' old", "bad.txt:2: error: the character U+20AC"},
      {bind + "absent '' '' old", "absent: error: cannot read"},
      {bind + ". '' '' old", ".: error: cannot read"},
      {bind + "/dev/zero '' '' old", "/dev/zero:1: error:"},
      {bind + "good.txt '' ../X old", "good.txt: error: the name \"../X\""},
      {bind + "'' good.txt '' old", "good.txt: error: this is not a pagebook program file"},
      {bind + "old '' '' ./old", "old: error: the book would replace this file"},
      {bind + "good.txt '' '' .", "good.txt: error: cannot write the book"},
      {bind + "good.txt '' '' new/", "good.txt: error: cannot write the book"},
      {"HOME=. " + bind + "'~/old' '' '' '~/old'", "./old: error: the book would replace this file"},
      {"ulimit -f 1; " + bind + "good.txt '' '' old", "good.txt: error: cannot write the book old: File too large"},
  };
  for (const auto& [command, message] : cases) {
    BookOnTerminal shell({"x"}, 5, 200);
    shell.folder.write("bad.txt", "fine\n€\n");
    shell.folder.write("good.txt", "fine\n");
    shell.folder.write("old", "earlier");
    // Listed before the run, so that a partial file left behind would show as a new name.
    const auto names = shell.folder.names();
    EXPECT_EQ(shell.run(command), 1);
    EXPECT_THAT(shell.screen.row(0), testing::StartsWith(message));
    EXPECT_EQ(shell.screen.row(1), "");
    EXPECT_EQ(shell.folder.read("old"), "earlier");
    EXPECT_EQ(shell.folder.names(), names);
  }
}

TEST(Bind, AProgramFileKeepsItsOwnColours) {
  BookOnTerminal book;
  // Attribute 0xA4 is colour 10 behind colour 4. Red is 4 on the PC but 1 on the terminal, hence
  // the 1 in the look expected below.
  book.folder.write("green.exe", program_file_of(patched(image_of({"hello"}), 0x105, "\xA4")));
  book.start(bind + "'' green.exe '' '' && exec books/green");
  ASSERT_TRUE(book.shows(0, "hello"));
  EXPECT_EQ(book.screen.at(0, 0).look, (TerminalModel::Look{1, 10}));
}

TEST(Bind, MakeTakesAnyFileNameAndWarnsOnceOfWideLines) {
  BookOnTerminal shell;
  // Quotes, backquotes, $(error) and # all mean something to the shell or to make, and must arrive
  // unchanged.
  const std::string name = "it's $(error) `x` #1";
  shell.folder.write(name + ".txt", repeated(std::string(81, 'x') + "\n", 3));
  // The text needs a full path because -C changes the folder. NAME from the environment must be
  // ignored, as ITSER.TXT below shows. Only the book's path may go to standard output, since the
  // command then runs what it reads there.
  ASSERT_EQ(shell.run("text=$(echo $PWD/*.txt); NAME=not/ours make --no-print-directory -C '" PROJECT_FOLDER "' book "
                      "TEXT=\"$text\" OUT=\"${text%.txt}\" >path 2>log && printf '\\033fy' | \"$(cat path)\""),
            0);
  EXPECT_EQ(shell.folder.read("path"), (shell.folder / name).string() + "\n");
  EXPECT_THAT(shell.folder.read("log"), testing::ContainsRegex("txt:1: warning: 3 lines[^\n]*\n$"));
  EXPECT_EQ(shell.folder.read("ITSER.TXT"), repeated(std::string(81, 'x') + "\r\n", 3));
}

}  // namespace
}  // namespace pagebook
