// Where the navigation keys lead. A position is the line to put at the top of the next page.
#pragma once

#include <optional>

#include "input/key_code.h"
#include "state/viewer.h"

namespace pagebook {

/// The position that `key` asks for, if it is PgDn, PgUp, Up, Down, Home or End.
std::optional<int> navigation_position(const Viewer& viewer, KeyCode key);

int next_page_position(const Viewer& viewer);

/// Where numbered page `page` begins, counted from 1. For a page that does not exist, the top line as it is.
int page_to_top_line(const Viewer& viewer, int page);

}  // namespace pagebook
