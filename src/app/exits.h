// The ways out. Each leaves the screen and the cursor as they should stay and hands back the code to exit with.
#pragma once

#include "state/viewer.h"

namespace pagebook {

/// Restores the cursor's shape. Every other exit ends in this one.
[[nodiscard]] ExitCode exit_program(Viewer& viewer, ExitCode code);

/// Blanks the screen in grey on black.
[[nodiscard]] ExitCode exit_clearing_screen(Viewer& viewer);

/// The same, leaving the cursor in the status row.
[[nodiscard]] ExitCode exit_on_escape(Viewer& viewer);

/// Says that a write failed, and leaves the screen as it is.
[[nodiscard]] ExitCode exit_on_write_error(Viewer& viewer);

}  // namespace pagebook
