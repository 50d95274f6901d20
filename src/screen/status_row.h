#pragma once

#include "state/viewer.h"

namespace pagebook {

inline constexpr int status_row = page_height;

/// Writes the key summary, or in pause mode how to go on, and leaves the cursor on its last character.
void draw_initial_status_line(Viewer& viewer);

/// The same, but leaves the cursor in column 34.
void redraw_status_line(Viewer& viewer);

}  // namespace pagebook
