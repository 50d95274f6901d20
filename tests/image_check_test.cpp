/*
 * Builds images from lines of text, alters a few bytes and checks which fault is reported, if any.
 * Most images are wrapped as program files after the damage, so that the header and length are
 * right and the check gets as far as the fault under test. Expected problems are given as
 * fragments of the message.
 */
#include "document/image_check.h"

#include <gmock/gmock.h>

#include "tests/support/images.h"

namespace pagebook {
namespace {

using namespace std::string_literals;

const std::string sound_image = image_of({"one", "two"});
const std::string sound_file = program_file_of(sound_image);

/// Fills the segment to its last byte, and then `extra` more.
std::string full_image(std::size_t extra) {
  Lines lines(30614, "x");
  // With an extra of 0 the last line has two characters and the image just fits; one more
  // character brings the 64 KB fault.
  lines.back().append(1 + extra, 'x');
  return image_of(lines);
}

// The added NUL ends the new name, which may be shorter than the one it is written over.
std::string named(const std::string& name) { return patched(sound_image, 0x11F, name + '\0'); }

TEST(ImageCheck, AcceptsWhatIsJustInsideTheFormat) {
  // A line may take 128 columns, with a tab counted as eight: 8 + 120 and 16 × 8 both reach that
  // exactly. Among the faults below, a tab and 121 letters make 129.
  const std::string images[] = {
      image_of({" "}),
      image_of({std::string(128, 'x'), "\t" + std::string(120, 'x'), std::string(16, '\t')}),
      image_of(
          {std::string(108, 'x'), std::string(128, 'x'), std::string(126, 'x'), std::string(127, 'x')}),  // 9 × 512
      full_image(0),
      named("A"),
      named("notes.txt"),
      named("1234567.8"),
      patched(sound_image, 0x56D, "\xD3"),
      patched(sound_image, 0x61B, std::string(2744, '\xFF')),
  };
  for (const std::string& image : images) {
    const auto fault = check_program_file(program_file_of(image));
    // The message is evaluated only when the expectation fails, so the fault is read only when
    // there is one.
    EXPECT_FALSE(fault) << fault->problem;
  }
}

TEST(ImageCheck, NamesWhatIsWrongWithAnImage) {
  const struct {
    std::string image;
    std::string problem;
    // Lines count from 1; 0 means that the fault belongs to no single line.
    int line = 0;
  } cases[] = {
      {sound_image.substr(0, 1000), "cut short"},
      {full_image(1), "64 KB"},
      {image_of({}), "count is 0"},
      {patched(sound_image, 0x103, "\3"), "fewer"},
      {patched(sound_image, 0x103, "\1"), "more"},
      {patched(sound_image, 0x10D7, "\4"), "past the end", 2},
      {image_of({"a", ""}), "empty", 2},
      {image_of({"a\rb"}), "CR or LF", 1},
      {image_of({"a", "b", "\n"}), "CR or LF", 3},
      {image_of({"\t" + std::string(121, 'x')}), "128", 1},
      {patched(sound_image, 0x498, "\x13"), "beyond its field"},
      {patched(sound_image, 0x56D, "\x00\x01"s), "beyond its field"},
      {patched(sound_image, 0x5C9, "\x0C"), "beyond its field"},
  };
  for (const auto& [image, problem, line] : cases) {
    // An image accepted by mistake becomes the problem "none", which fails the comparison instead
    // of reading an empty optional.
    const ImageFault fault = check_program_file(program_file_of(image)).value_or(ImageFault{"none"});
    EXPECT_THAT(fault.problem, testing::HasSubstr(problem));
    EXPECT_EQ(fault.line, line) << problem;
  }
}

TEST(ImageCheck, RefusesEveryNameThatIsNotPlain) {
  // SIXSIX.TXT keeps within eight and three but has ten characters, while the longest names
  // accepted above have nine. 123456789 has nine, but too many before a dot.
  for (const char* name : {"", "../X", "/X", ".X", "..", "A\\B", "C:X", "A.B.C", "A.", "A.TEXT", "123456789",
                           "SIXSIX.TXT", "A B", "A\x1B"}) {
    EXPECT_THAT(check_image(named(name)).value_or(ImageFault{}).problem, testing::HasSubstr("8.3")) << name;
  }
}

TEST(ImageCheck, NamesWhatIsWrongWithAProgramFile) {
  // The first four lack a header that is recognised. The last three begin as they should and are
  // wrong only in length, one byte being enough in either direction.
  const std::pair<std::string, std::string> cases[] = {
      {"", "not a pagebook"},
      {"ZM" + sound_file.substr(2), "not a pagebook"},
      {"MZ" + std::string(5000, '\0'), "not a pagebook"},
      {std::string(sound_file).replace(8, 1, "\2"), "not a pagebook"},
      {sound_file.substr(0, 20), "cut short"},
      {sound_file.substr(0, sound_file.size() - 1), "cut short"},
      {sound_file + "x", "longer"},
  };
  for (const auto& [file, problem] : cases) {
    EXPECT_THAT(check_program_file(file).value_or(ImageFault{}).problem, testing::HasSubstr(problem));
  }
}

}  // namespace
}  // namespace pagebook
