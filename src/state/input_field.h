#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pagebook {

/// What a prompt accepts, and what was last typed at it.
struct InputField {
  static constexpr std::size_t capacity = 12;

  std::size_t max_length;
  std::int8_t low_char;
  std::uint8_t high_char;
  std::size_t length = 0;
  std::array<char, capacity> text{};

  /// The low bound is compared signed, which shuts out every byte from 80h up.
  bool accepts(char character) const {
    return static_cast<std::int8_t>(character) >= low_char && static_cast<std::uint8_t>(character) <= high_char;
  }

  std::string_view entry() const { return {text.data(), length}; }
};

}  // namespace pagebook
