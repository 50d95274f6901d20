#pragma once

#include <optional>

#include "state/viewer.h"

namespace pagebook {

/// Reads one event and acts on it. Afterwards either a redraw from `current_line` is pending, or the position is
/// untouched. Hands back the exit code if the run is over.
std::optional<ExitCode> handle_input(Viewer& viewer);

}  // namespace pagebook
