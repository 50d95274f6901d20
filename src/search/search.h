// A search looks at every line once: from the line after its start line to the end, then from the first line to the
// start line. It stops at each hit, and a repeat goes on from there.
#pragma once

#include "state/viewer.h"

namespace pagebook {

/// Sets up a search for the text in `find_field`, with the top line as its start line.
void start_text_search(Viewer& viewer);

/// Sets up a search for `mark`. Its start line is the one after the hit shown, or else after the top line.
void start_byte_search(Viewer& viewer, char mark);

/// Goes on to the next hit, or rings the bell. Either way it hands back the position to show.
int search_forward(Viewer& viewer);

/// Forgets the hit, but not how far the search has come.
void clear_match_state(ViewerState& state);

}  // namespace pagebook
