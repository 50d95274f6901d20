#pragma once

#include <cstdint>

#include "platform/scan_code.h"

namespace pagebook {

/// One input event: a character, a key without one, or a mouse gesture in the guise of the key it stands for.
struct KeyCode {
  std::uint8_t high;  ///< 07h for a character, 00h for everything else.
  char low;           ///< The character or the scan code.

  static constexpr KeyCode plain(char character) { return {0x07, character}; }
  static constexpr KeyCode extended(ScanCode scan_code) { return {0x00, static_cast<char>(scan_code)}; }

  constexpr bool is_extended() const { return high == 0x00; }
  constexpr ScanCode scan_code() const { return is_extended() ? static_cast<ScanCode>(low) : ScanCode::none; }

  /// These two judge by the low byte alone: the right button is an ESC, and Shift-F6 and Alt-2 say yes.
  constexpr bool is_escape() const { return low == escape; }
  constexpr bool is_yes() const { return low == 'y' || low == 'Y'; }
};

inline constexpr KeyCode no_key = KeyCode::extended(ScanCode::none);
inline constexpr KeyCode right_button{0x00, escape};

}  // namespace pagebook
