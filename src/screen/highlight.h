#pragma once

#include "state/viewer.h"

namespace pagebook {

/// Gives the cells of the search hit, if there is one, the highlight attribute. They keep it until the next page.
void draw_match_highlight(Viewer& viewer);

}  // namespace pagebook
