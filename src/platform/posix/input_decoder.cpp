/*
 * Turns the terminal's byte stream into key and mouse events with a state machine that takes one
 * byte per step. An ESC leads to a sequence, a string or an Alt key, and other bytes go through
 * the UTF-8 decoder. State survives between calls, so a key may arrive in pieces. Completed input
 * ends in `finish`, which resets the machine, while `give_up` settles input that is broken off.
 */
#include "platform/posix/input_decoder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/code_page.h"

namespace pagebook {
namespace {

// Still an event: input that was read to its end but means nothing here is reported as this, not
// passed over in silence.
constexpr InputEvent unknown_key = ScanCode::none;

/// What follows the ESC.
struct Sequence {
  std::string_view bytes;
  InputEvent key;
};

// clang-format off
constexpr Sequence sequences[] = {
    {"[A", ScanCode::up},   {"OA", ScanCode::up},
    {"[B", ScanCode::down}, {"OB", ScanCode::down},
    {"[5~", ScanCode::page_up},
    {"[6~", ScanCode::page_down},
    // xterm in its two modes                        tmux, screen, PuTTY, Linux  rxvt
    {"[H", ScanCode::home}, {"OH", ScanCode::home},  {"[1~", ScanCode::home},    {"[7~", ScanCode::home},
    {"[F", ScanCode::end},  {"OF", ScanCode::end},   {"[4~", ScanCode::end},     {"[8~", ScanCode::end},
    // xterm, tmux, screen  rxvt, PuTTY              Linux
    {"OP", ScanCode::f1},   {"[11~", ScanCode::f1},  {"[[A", ScanCode::f1},
    {"OQ", ScanCode::f2},   {"[12~", ScanCode::f2},  {"[[B", ScanCode::f2},
    {"OR", ScanCode::f3},   {"[13~", ScanCode::f3},  {"[[C", ScanCode::f3},
    // everywhere           PuTTY as a VT100
    {"[18~", ScanCode::f7}, {"OV", ScanCode::f7},
    {"[19~", ScanCode::f8}, {"OW", ScanCode::f8},
    {"f", ScanCode::alt_f}, {"F", ScanCode::alt_f},
    {"h", ScanCode::alt_h}, {"H", ScanCode::alt_h},
    {"2", ScanCode::alt_2},
    {"[17;2~", ScanCode::shift_f6},
    {"OM", enter},  // on the keypad
};
// clang-format on

constexpr std::string_view three_byte_mouse_start = "[M";
constexpr std::string_view sgr_mouse_start = "[<";

// The cast matters where char is signed: C3h would otherwise be negative and pass as ASCII.
bool is_ascii(char byte) { return static_cast<std::uint8_t>(byte) < 0x80; }
bool starts_sequence(char byte) { return byte == '[' || byte == 'O'; }
bool starts_string(char byte) { return byte == ']' || byte == 'P' || byte == '_'; }

/// Whether `byte` is the last of a sequence that has come as far as `so_far`.
bool ends_sequence(std::string_view so_far, char byte) {
  if (byte == '[') return so_far != "[";  // The Linux console's function keys have a second bracket.
  // So "[5$" is complete, but after "[?1" the '$' is only an intermediate byte and a later letter
  // ends the sequence.
  if (byte == '$') return so_far.find_first_not_of("[0123456789") == std::string_view::npos;  // rxvt's Shift
  return byte >= '@' && byte <= '~';
}

InputEvent look_up(std::string_view bytes) {
  const auto* sequence = std::ranges::find(sequences, bytes, &Sequence::bytes);
  return sequence == std::end(sequences) ? unknown_key : sequence->key;
}

InputEvent key_for(char32_t character) {
  if (character == U'\0') return unknown_key;
  if (character == U'\n') return enter;
  // Many terminals send 7Fh for the Backspace key.
  if (character == U'\x7F') return backspace;
  if (character < 0x80) return static_cast<char>(character);
  // The glyphs of the low bytes must not turn into those bytes: the left arrow would be an ESC.
  const std::optional<char> byte = byte_of(character);
  // An é becomes 82h and passes; the left arrow is found at 1Bh and is refused.
  return byte && !is_ascii(*byte) ? InputEvent(*byte) : unknown_key;
}

MouseReport mouse_report(int button_code, bool pressed) {
  constexpr int modifier_keys = 4 | 8 | 16;
  // Shift, Alt and Ctrl are masked out, so 80, the wheel with Ctrl held, counts as 64.
  switch (button_code & ~modifier_keys) {
    case 0: return pressed ? MouseReport::left_down : MouseReport::left_up;
    case 2: return pressed ? MouseReport::right_down : MouseReport::right_up;
    case 3: return MouseReport::all_up;
    case 64: return pressed ? MouseReport::wheel_up : MouseReport::other;
    case 65: return pressed ? MouseReport::wheel_down : MouseReport::other;
    default: return MouseReport::other;
  }
}

/// Reads "[<button;column;row" with M behind it for a press or m for a release.
InputEvent sgr_mouse_report(std::string_view report) {
  report.remove_prefix(sgr_mouse_start.size());
  const bool pressed = report.ends_with('M');
  int button_code = 0;
  const auto [rest, error] = std::from_chars(report.begin(), report.end(), button_code);
  // The final letter is no digit, so after a successful parse `rest` points inside the report and
  // may be read. For "0;12;5M" it stands at the first semicolon, and the result is `left_down`.
  const bool well_formed = (pressed || report.ends_with('m')) && error == std::errc{} && *rest == ';' &&
                           std::ranges::count(report, ';') == 2;
  return well_formed ? InputEvent(mouse_report(button_code, pressed)) : unknown_key;
}

}  // namespace

std::optional<InputEvent> InputDecoder::next(std::string_view& input) {
  while (!input.empty()) {
    // A step may leave its byte unused. The byte is then offered again to the state just set, or
    // stays in `input` for the next call if there is an event to return.
    const auto [event, byte_used] = step(input.front());
    if (byte_used) input.remove_prefix(1);
    if (event) return event;
  }
  return std::nullopt;
}

InputEvent InputDecoder::give_up() {
  // After two ESCs only the first is settled here. The second stays pending and may still begin a
  // sequence.
  if (state_ != State::after_two_escapes) return finish(state_ == State::after_escape ? escape : unknown_key);
  state_ = State::after_escape;
  return escape;
}

InputDecoder::Step InputDecoder::step(char byte) {
  switch (state_) {
    case State::idle: return when_idle(byte);
    case State::after_escape: return after_escape(byte);
    case State::after_two_escapes: return after_two_escapes(byte);
    case State::character: return in_character(byte);
    case State::sequence: return in_sequence(byte);
    case State::mouse_bytes: return in_mouse_bytes(byte);
    case State::string: return in_string(byte);
    case State::string_escape: return retry_as(State::after_escape);
  }
  return {};
}

InputDecoder::Step InputDecoder::when_idle(char byte) {
  if (byte != escape) return retry_as(State::character);
  state_ = State::after_escape;
  return {};
}

InputDecoder::Step InputDecoder::after_escape(char byte) {
  if (starts_sequence(byte)) {
    state_ = State::sequence;
    // The introducer is stored without its ESC, as the table spells it.
    sequence_ << byte;
  } else if (starts_string(byte)) {
    state_ = State::string;
  } else if (byte == escape) {
    state_ = State::after_two_escapes;
  } else if (is_ascii(byte)) {
    return {finish(look_up({&byte, 1}))};
  } else {
    // The character is still decoded to its last byte, so that none of its bytes is taken for a
    // key of its own.
    with_alt_ = true;
    return retry_as(State::character);
  }
  return {};
}

InputDecoder::Step InputDecoder::after_two_escapes(char byte) {
  // ESC ESC f therefore gives an escape first and then `alt_f`, while ESC ESC [ A is read as one
  // key with Alt and comes out unknown.
  if (!starts_sequence(byte)) return {.event = give_up(), .byte_used = false};
  with_alt_ = true;
  return retry_as(State::after_escape);
}

InputDecoder::Step InputDecoder::in_character(char byte) {
  switch (utf8_.feed(byte)) {
    case Utf8Decoder::Result::character: return {finish(key_for(utf8_.character()))};
    case Utf8Decoder::Result::invalid: return {give_up()};
    // The interrupting byte may begin the next key, so it is kept; an invalid one is consumed.
    case Utf8Decoder::Result::interrupted: return {.event = give_up(), .byte_used = false};
    case Utf8Decoder::Result::incomplete: break;
  }
  return {};
}

InputDecoder::Step InputDecoder::in_sequence(char byte) {
  if (byte == escape) return {.event = give_up(), .byte_used = false};
  // An overlong sequence loses its last byte to the full buffer, and so matches nothing.
  const bool ended = ends_sequence(sequence_.view(), byte);
  sequence_ << byte;
  if (!ended) return {};

  const std::string_view bytes = sequence_.view();
  // The three bytes after this start are raw values that could look like a final letter, so they
  // are counted instead.
  if (bytes == three_byte_mouse_start) {
    state_ = State::mouse_bytes;
    return {};
  }
  return {finish(bytes.starts_with(sgr_mouse_start) ? sgr_mouse_report(bytes) : look_up(bytes))};
}

InputDecoder::Step InputDecoder::in_mouse_bytes(char byte) {
  if (byte == escape) return {.event = give_up(), .byte_used = false};
  sequence_ << byte;
  const std::string_view bytes = sequence_.view();
  if (bytes.size() < three_byte_mouse_start.size() + 3) return {};
  // The button byte is sent with 32 added: 20h gives 0, the left button, and 60h gives 64, the
  // wheel. The other two bytes are awaited but not read.
  const int button_code = static_cast<std::uint8_t>(bytes[three_byte_mouse_start.size()]) - ' ';
  // This form has no release letter; code 3 reports a release.
  return {finish(mouse_report(button_code, true))};
}

InputDecoder::Step InputDecoder::in_string(char byte) {
  if (byte == bell) return {give_up()};
  if (byte == escape) state_ = State::string_escape;
  return {};
}

InputDecoder::Step InputDecoder::retry_as(State state) {
  state_ = state;
  return {.byte_used = false};
}

InputEvent InputDecoder::finish(InputEvent event) {
  // Taken before the reset below clears `with_alt_`.
  const InputEvent result = with_alt_ ? unknown_key : event;
  state_ = State::idle;
  with_alt_ = false;
  sequence_.clear();
  utf8_ = {};
  return result;
}

}  // namespace pagebook
