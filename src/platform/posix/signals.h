#pragma once

#include "platform/posix/files.h"
#include "platform/posix/terminal.h"

namespace pagebook {

/// From here on, a signal that kills or stops the process leaves nothing behind, one that disturbs the screen makes it
/// stale, and a closed pipe or a file size limit is only a failed write. What was ignored at the start stays ignored.
void watch_signals(Terminal& terminal, Files& files);

/// Undoes everything that must not outlive the process. Every way out passes through here.
void leave_nothing_behind(Terminal& terminal, Files& files);

}  // namespace pagebook
