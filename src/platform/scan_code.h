#pragma once

#include <cstdint>

namespace pagebook {

/// The PC keyboard's codes for keys that have no character.
enum class ScanCode : std::uint8_t {
  none = 0x00,  ///< Stands in for every key that has no meaning here.
  alt_f = 0x21,
  alt_h = 0x23,
  f1 = 0x3B,
  f2 = 0x3C,
  f3 = 0x3D,
  f7 = 0x41,
  f8 = 0x42,
  home = 0x47,
  up = 0x48,
  page_up = 0x49,
  end = 0x4F,
  down = 0x50,
  page_down = 0x51,
  shift_f6 = 0x59,
  alt_2 = 0x79,
};

/// The keyboard hands over such a key as this byte, then its scan code.
inline constexpr char extended_key_prefix = '\0';

inline constexpr char bell = '\a';
inline constexpr char backspace = '\b';
inline constexpr char enter = '\r';
inline constexpr char escape = '\x1B';

}  // namespace pagebook
