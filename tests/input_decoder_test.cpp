/*
 * Turns raw terminal bytes into key and mouse events and compares them with the events expected,
 * then passes timed button reports to the mouse driver. Each byte string is decoded twice, in one
 * piece and byte by byte, because a sequence may be split between reads and the decoder has to
 * carry the unfinished part over. When the bytes run out, silence is simulated by making the
 * decoder give up what it still holds.
 */
#include "platform/posix/input_decoder.h"

#include <gtest/gtest.h>

#include "platform/posix/mouse_driver.h"

namespace pagebook {
namespace {

using namespace std::literals;
using enum ScanCode;
using enum MouseReport;
using Events = std::vector<InputEvent>;

/// The events in `bytes` when they arrive `piece` at a time and silence follows.
Events decode(std::string_view bytes, std::size_t piece) {
  InputDecoder decoder;
  Events events;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    // The decoder takes what it uses from the front of this view, and the inner loop ends when the
    // view yields no further event.
    std::string_view input = bytes.substr(at, piece);
    while (const auto event = decoder.next(input)) events.push_back(*event);
  }
  while (decoder.incomplete()) events.push_back(decoder.give_up());
  return events;
}

void expect_events(std::initializer_list<std::pair<std::string, Events>> cases) {
  for (const auto& [bytes, events] : cases) {
    EXPECT_EQ(decode(bytes, bytes.size()), events) << testing::PrintToString(bytes);
    EXPECT_EQ(decode(bytes, 1), events) << testing::PrintToString(bytes) << " byte by byte";
  }
}

TEST(InputDecoder, KnowsTheKeysOfEachTerminal) {
  // The same eleven keys, in the order in which each row below sends them. The decoder is not told
  // which terminal it serves, so it has to accept all these forms at once.
  const Events keys{up, down, home, end, page_up, page_down, f1, f2, f3, f7, f8};
  expect_events({
      {"\033[A\033[B\033[H\033[F\033[5~\033[6~\033OP\033OQ\033OR\033[18~\033[19~", keys},          // xterm
      {"\033OA\033OB\033OH\033OF\033[5~\033[6~\033OP\033OQ\033OR\033[18~\033[19~", keys},          // its other mode
      {"\033[A\033[B\033[1~\033[4~\033[5~\033[6~\033OP\033OQ\033OR\033[18~\033[19~", keys},        // tmux, screen
      {"\033[A\033[B\033[7~\033[8~\033[5~\033[6~\033[11~\033[12~\033[13~\033[18~\033[19~", keys},  // rxvt
      {"\033[A\033[B\033[1~\033[4~\033[5~\033[6~\033[11~\033[12~\033[13~\033[18~\033[19~", keys},  // PuTTY
      {"\033[A\033[B\033[1~\033[4~\033[5~\033[6~\033[[A\033[[B\033[[C\033[18~\033[19~", keys},     // Linux
      {"\033f\033F\033h\033H\0332\033[17;2~", {alt_f, alt_f, alt_h, alt_h, alt_2, shift_f6}},
  });
}

TEST(InputDecoder, ACharacterIsOneKey) {
  // Characters arrive as UTF-8 and become code page 437 bytes, so é is 0x82. The arrow and the
  // house have glyphs there at 0x1B and 0x7F, yet they yield no key. In the last row 0xC0 0x9B is
  // an overlong form of ESC and must not pass for one; it counts as one bad character, as do the
  // stray 0x9B, the 0xFF and the unfinished pair.
  expect_events({
      {"a\x7F\b\r\n\t", {'a', backspace, backspace, enter, enter, '\t'}},
      {"é░\u00A0", {'\x82', '\xB0', '\xFF'}},
      {"€←⌂😀\0"s, Events(5, none)},
      {"\xC3y", {none, 'y'}},
      {"\xC0\x9B\x9B\xFF\xE2\x96", Events(4, none)},
  });
}

TEST(InputDecoder, EscapeIsOnlyWhatCanBeNothingElse) {
  // Two ESCs before a bracket or an O are the start of one unknown key, not a press of Escape. An
  // ESC inside an unfinished sequence ends that sequence as one dead key and starts a new one, so
  // the Down after it is not lost.
  expect_events({
      {"\033", {escape}},
      {"\033\033\033", {escape, escape, escape}},
      {"\033\033f", {escape, alt_f}},
      {"\033\033[A", {none}},
      {"\033\033OPx", {none, 'x'}},
      {"\033\033\033[6~", {escape, none}},
      {"\033[1\033[B", {none, down}},
      {"\033[M \033[B", {none, down}},
  });
}

TEST(InputDecoder, AnUnknownSequenceIsOneKeyThatDoesNothing) {
  for (const std::string& bytes :
       {"\033y"s, "\033é"s, "\033\r"s, "\033[1;5F"s, "\033O2R"s, "\033O1;2R"s, "\033[[E"s, "\033[3$"s, "\033[11^"s,
        "\033[?1;2$y"s, "\033[\ry"s, "\033]11;rgb:ffff/ffff\a"s, "\033P>|fry\033\\"s, "\033[<0;1M"s, "\033[<;1;1M"s,
        "\033[" + std::string(5000, '5') + "y", "\033[<0;1;" + std::string(50, '1') + "M"}) {
    // The x shows that the sequence ended exactly where it should: none of its bytes leaked out as
    // typed keys, and nothing after it was swallowed.
    expect_events({{bytes + "x", {none, 'x'}}});
  }
  for (const char* unfinished : {"\033[", "\033O", "\033[15;", "\033[[", "\033[M!", "\033\033[", "\033]fy\033"}) {
    expect_events({{unfinished, {none}}});
  }
}

TEST(InputDecoder, ReadsBothFormsOfMouseReport) {
  // In the first form M is a press and m a release, and 18 is button 2 with a modifier's 16 added.
  // In the second, 32 is added to the button: a blank is 0, the left button, and # is 3, a release
  // that does not say of which button. Its two position bytes may have any value, so "fy" there is
  // not typing.
  expect_events({
      {"\033[<0;1;1M\033[<0;1;1m\033[<18;300;9M\033[<2;1;1m", {left_down, left_up, right_down, right_up}},
      {"\033[<64;1;1M\033[<65;1;1M", {wheel_up, wheel_down}},
      {"\033[<1;1;1M\033[<32;1;1M\033[<35;1;1M\033[<66;1;1M\033[<128;1;1M", Events(5, other)},
      {"\033[M fy\033[M#\xC3\xFF\033[M\"\0!\033[M`!!\033[Ma!!"s, {left_down, all_up, right_down, wheel_up, wheel_down}},
  });
}

TEST(MouseDriver, CountsAPressWhenItIsReleasedOrHasBeenHeld) {
  MouseDriver mouse;
  const auto take_left = [&mouse] {
    const auto [count, still_down] = mouse.take_presses(MouseButton::left);
    return std::pair(count, still_down);
  };
  mouse.report(left_down, 1000ms);
  mouse.advance_to(1299ms);
  EXPECT_EQ(take_left().first, 0);
  mouse.report(left_up, 1299ms);
  EXPECT_EQ(take_left(), std::pair(1, false));

  mouse.report(left_down, 2000ms);
  // A press counts once it has been held for 300 ms: 2000 + 300. The press before it was let go at
  // 299 ms and counted on its release.
  EXPECT_EQ(mouse.deadline(), 2300ms);
  mouse.advance_to(2300ms);
  EXPECT_EQ(take_left(), std::pair(1, true));
  EXPECT_EQ(mouse.deadline(), never);
  mouse.report(all_up, 5000ms);
  // This press was counted when its time ran out, so its release adds nothing.
  EXPECT_EQ(take_left(), std::pair(0, false));

  mouse.report(right_down, 6000ms);
  EXPECT_EQ(mouse.take_presses(MouseButton::right).count, 0);
  mouse.report(all_up, 6100ms);
  EXPECT_EQ(mouse.take_presses(MouseButton::right).count, 1);
}

}  // namespace
}  // namespace pagebook
