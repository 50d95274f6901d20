/*
 * Decodes UTF-8 one byte at a time: the first byte sets how many must follow, each continuation
 * adds six bits, and the finished value is checked for range.
 */
#include "platform/utf8.h"

#include <bit>
#include <cstdint>

namespace pagebook {

Utf8Decoder::Result Utf8Decoder::feed(char byte) {
  // Indexed by sequence length. C0 AF gives 0x2F, below the 0x80 that two bytes must reach, so it
  // is invalid.
  constexpr char32_t smallest_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto bits = static_cast<std::uint8_t>(byte);
  const int leading_ones = std::countl_one(bits);
  const bool continuation = leading_ones == 1;
  const char32_t payload = bits & (0x7FU >> leading_ones);

  if (bytes_missing_ == 0) {
    if (continuation || leading_ones > 4) return Result::invalid;
    character_ = payload;
    smallest_ = smallest_of_length[leading_ones];
    bytes_missing_ = leading_ones == 0 ? 0 : leading_ones - 1;
  } else if (continuation) {
    character_ = character_ << 6 | payload;
    --bytes_missing_;
  } else {
    // Feed this byte again: it may begin a character itself.
    bytes_missing_ = 0;
    return Result::interrupted;
  }

  if (bytes_missing_ > 0) return Result::incomplete;
  const bool surrogate = character_ >= 0xD800 && character_ <= 0xDFFF;
  return character_ < smallest_ || character_ > 0x10FFFF || surrogate ? Result::invalid : Result::character;
}

}  // namespace pagebook
