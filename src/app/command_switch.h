#pragma once

#include <optional>

#include "platform/command_tail.h"
#include "state/viewer.h"

namespace pagebook {

/// Sets the mode that the one switch asks for. The hard copy and the usage error are the whole run: for them it hands
/// back the exit code.
std::optional<ExitCode> parse_command_switch(Viewer& viewer, const CommandTail& tail);

}  // namespace pagebook
