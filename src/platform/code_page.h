// Code page 437, with a glyph for every byte, the control range included.
#pragma once

#include <optional>

namespace pagebook {

constexpr bool shows_blank(char byte) { return byte == ' ' || byte == '\x00' || byte == '\xFF'; }

/// The character that shows `byte`.
char32_t glyph_of(char byte);

/// The byte that stands for `character`. FFh is the no-break space; no control character has a byte.
std::optional<char> byte_of(char32_t character);

}  // namespace pagebook
