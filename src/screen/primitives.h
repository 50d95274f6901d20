// The small steps that everything else draws with. None of them reports a failure.
#pragma once

#include <string_view>

#include "state/viewer.h"

namespace pagebook {

/// Asks the adapter, or failing that the equipment word, whether the screen is colour or monochrome.
void choose_screen_segment(Viewer& viewer);

/// Blanks all of text memory in `clear_attribute`, gives the border its background and turns blinking off.
void clear_whole_screen(Viewer& viewer);

/// Blanks the 25 rows in `clear_attribute`.
void clear_screen_bios(Viewer& viewer);

void hide_cursor(Viewer& viewer);
void restore_cursor_shape(Viewer& viewer);

/// Writes at the cursor, or wherever standard output is redirected to.
void write_stdout(Viewer& viewer, std::string_view bytes);

}  // namespace pagebook
