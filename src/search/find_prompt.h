#pragma once

#include "state/viewer.h"

namespace pagebook {

/// Asks in the status row for a text to find, and tells whether `find_field` now holds one. ESC ends the entry as Enter
/// does.
bool ask_find_text(Viewer& viewer);

}  // namespace pagebook
