#pragma once

#include "state/viewer.h"

namespace pagebook {

enum class Entry { accepted, cancelled };

/// Reads keys into `field`, echoing them, until Enter, ESC or a full field. A cancelled field keeps what was typed.
Entry read_input_field(Viewer& viewer, InputField& field);

}  // namespace pagebook
