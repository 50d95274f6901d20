/*
 * Flattens the program's arguments into one fixed buffer.
 */
#include "platform/command_tail.h"

#include <string_view>

namespace pagebook {

CommandTail make_command_tail(std::span<const char* const> arguments) {
  CommandTail tail;
  const auto append = [&tail](char character) {
    // The + 1 reserves a place for the CR: at most 126 of the 127 characters are filled here.
    if (tail.length + 1 < tail.characters.size()) tail.characters[tail.length++] = character;
  };
  for (const std::string_view argument : arguments) {
    append(' ');
    for (const char character : argument) append(character);
  }
  tail.characters[tail.length] = '\r';
  return tail;
}

}  // namespace pagebook
