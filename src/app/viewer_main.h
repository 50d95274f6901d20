#pragma once

#include "platform/command_tail.h"
#include "state/viewer.h"

namespace pagebook {

/// One whole run: start-up, then a turn for each input event until one ends it.
ExitCode viewer_main(Viewer& viewer, const CommandTail& tail);

}  // namespace pagebook
