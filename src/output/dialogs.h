// The three dialogs. Each covers the page, sets `redraw_after_dialog` and hands back a key for the dispatch to go on
// with.
#pragma once

#include "input/key_code.h"
#include "state/viewer.h"

namespace pagebook {

struct DialogResult {
  KeyCode key = no_key;
  bool write_failed = false;  ///< The run must end.
};

/// Shows the key summary until ESC or the right button.
DialogResult show_help_box(Viewer& viewer);

/// Asks, and on a yes writes the document into the current directory. Any other answer is handed back as it is.
DialogResult save_text_copy(Viewer& viewer);

/// Asks, and on a yes sends the document to the printer. Any other answer only brings the page back.
DialogResult print_document(Viewer& viewer);

}  // namespace pagebook
