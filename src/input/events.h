#pragma once

#include "input/key_code.h"
#include "state/viewer.h"

namespace pagebook {

/// Waits for a key, paying no attention to the mouse.
KeyCode read_keyboard(Host& host);

/// Waits for a key or a mouse gesture. The keyboard comes first, then the left button, the right button and motion.
KeyCode read_event(Viewer& viewer);

}  // namespace pagebook
