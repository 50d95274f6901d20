#pragma once

#include <optional>

#include "input/key_code.h"
#include "state/viewer.h"

namespace pagebook {

/// Deals with a character that is no command: a digit opens the page prompt, without being part of the number. Hands
/// back the position to show if the user entered a page.
std::optional<int> handle_plain_key(Viewer& viewer, KeyCode key);

}  // namespace pagebook
