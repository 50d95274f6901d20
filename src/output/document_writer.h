#pragma once

#include "state/viewer.h"

namespace pagebook {

enum class Tabs { expanded, as_stored };

/// Writes every line with CR LF behind it. Stops at the first write that fails, and tells whether none did.
[[nodiscard]] bool write_document_to_handle(Viewer& viewer, Handle handle, Tabs tabs);

}  // namespace pagebook
