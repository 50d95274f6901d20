/*
 * Translates between bytes and Unicode characters through a single table, read by index one way
 * and searched the other.
 */
#include "platform/code_page.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pagebook {
namespace {

using namespace std::string_view_literals;

// The index is the byte, so 'A' stands at 41h. The sv suffix keeps the length; a plain pointer
// would end at the leading NUL.
constexpr std::u32string_view characters =
    U"\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"sv;
static_assert(characters.size() == 256);

}  // namespace

char32_t glyph_of(char byte) { return shows_blank(byte) ? U' ' : characters[static_cast<std::uint8_t>(byte)]; }

std::optional<char> byte_of(char32_t character) {
  // Starting at 1 keeps NUL from being found.
  const std::size_t index = characters.find(character, 1);
  if (index == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(index);
}

}  // namespace pagebook
