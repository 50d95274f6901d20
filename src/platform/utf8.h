#pragma once

namespace pagebook {

/// Puts characters together from UTF-8 bytes that arrive one at a time.
class Utf8Decoder {
 public:
  enum class Result {
    character,    ///< `character()` is complete.
    incomplete,   ///< More bytes must follow.
    invalid,      ///< The bytes so far, this one included, are no character.
    interrupted,  ///< The bytes before this one are no character; this one was not used.
  };

  Result feed(char byte);
  char32_t character() const { return character_; }

 private:
  char32_t character_ = 0;
  char32_t smallest_ = 0;  // Anything below has a shorter encoding.
  int bytes_missing_ = 0;
};

}  // namespace pagebook
