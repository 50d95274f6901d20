// From the bytes that a terminal sends to PC keys and mouse reports. Pure: no clock and no system call.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "platform/posix/byte_buffer.h"
#include "platform/scan_code.h"
#include "platform/utf8.h"

namespace pagebook {

enum class MouseReport { left_down, left_up, right_down, right_up, all_up, wheel_up, wheel_down, other };

/// A character (never 00h), a key that has none, or news from the mouse.
using InputEvent = std::variant<char, ScanCode, MouseReport>;

class InputDecoder {
 public:
  /// Takes bytes off the front of `input` until they make an event or none are left.
  std::optional<InputEvent> next(std::string_view& input);

  /// Whether the bytes so far are the beginning of something.
  bool incomplete() const { return state_ != State::idle; }

  /// What that beginning amounts to if nothing follows: ESC if it was only that, else a key that does nothing.
  InputEvent give_up();

 private:
  enum class State {
    idle,
    after_escape,
    after_two_escapes,
    character,     // inside a UTF-8 character
    sequence,      // behind ESC [ or ESC O
    mouse_bytes,   // behind ESC [ M
    string,        // inside a terminal's reply, behind ESC ] or the like
    string_escape  // behind the ESC that ends it
  };

  struct Step {
    std::optional<InputEvent> event{};
    bool byte_used = true;
  };

  Step step(char byte);
  Step when_idle(char byte);
  Step after_escape(char byte);
  Step after_two_escapes(char byte);
  Step in_character(char byte);
  Step in_sequence(char byte);
  Step in_mouse_bytes(char byte);
  Step in_string(char byte);

  /// Reads the same byte again in another state.
  Step retry_as(State state);
  InputEvent finish(InputEvent event);

  State state_ = State::idle;
  bool with_alt_ = false;  // An extra ESC came first, so whatever this turns out to be does nothing.
  ByteBuffer<32> sequence_;
  Utf8Decoder utf8_;
};

}  // namespace pagebook
