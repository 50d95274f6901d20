#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace pagebook {

/// The command line as DOS hands it over: each argument behind one blank, then a CR that `length` does not count.
struct CommandTail {
  std::size_t length = 0;
  std::array<char, 127> characters{};
};

/// What does not fit is left out.
CommandTail make_command_tail(std::span<const char* const> arguments);

}  // namespace pagebook
