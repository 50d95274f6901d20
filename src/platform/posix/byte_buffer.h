#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "platform/code_page.h"

namespace pagebook {

/// Collects bytes without allocating. What does not fit is dropped.
template <std::size_t Capacity>
class ByteBuffer {
 public:
  ByteBuffer& operator<<(char byte) {
    if (!full()) bytes_[size_++] = byte;
    return *this;
  }

  ByteBuffer& operator<<(std::string_view bytes) {
    for (const char byte : bytes) *this << byte;
    return *this;
  }

  ByteBuffer& operator<<(int number) {
    std::array<char, 12> digits{};
    return *this << std::string_view(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
  }

  /// Appends the UTF-8 for what `byte` looks like in code page 437, which is never a control.
  void append_glyph(char byte) {
    const bool plain_ascii = byte >= ' ' && byte <= '~';
    const char32_t glyph = plain_ascii ? static_cast<char32_t>(byte) : glyph_of(byte);
    const auto continuation = [](char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
    if (glyph < 0x80) {
      *this << static_cast<char>(glyph);
    } else if (glyph < 0x800) {
      *this << static_cast<char>(0xC0 | glyph >> 6) << continuation(glyph);
    } else {
      *this << static_cast<char>(0xE0 | glyph >> 12) << continuation(glyph >> 6) << continuation(glyph);
    }
  }

  void clear() { size_ = 0; }
  bool full() const { return size_ == Capacity; }
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  std::size_t size_ = 0;
  std::array<char, Capacity> bytes_;  // Not zeroed, so pages that are never filled cost no memory.
};

}  // namespace pagebook
