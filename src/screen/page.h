// The two page writers. Each draws up to 24 lines from `current_line` and leaves it just past the last line drawn.
#pragma once

#include <cstddef>
#include <string_view>

#include "state/viewer.h"

namespace pagebook {

inline constexpr std::size_t text_area_cells = cell_index({page_height, 0});

/// Stores the page straight into text memory, honouring the markers. A wide line runs on into the next text row.
void render_page_direct(Viewer& viewer);

/// Draws the status row again and writes the page through standard output, markers as ordinary characters.
void render_page_stdout(Viewer& viewer);

/// Blanks the rows above the status row.
void clear_text_area(Viewer& viewer);

/// `line` with every tab as eight blanks. It lies in `line_scratch` and lasts until the next call.
std::string_view expand_tabs(Viewer& viewer, LineRecord line);

}  // namespace pagebook
