#pragma once

#include <string>
#include <string_view>

#include "document/line.h"

namespace pagebook {

/// Bright white on blue over a yellow on red status row, with α, ß and Γ as the markers.
inline constexpr DisplaySettings standard_display{0x1F, 0x4E, {{{0x20, '\xE0'}, {0x50, '\xE1'}, {0x07, '\xE2'}}}};

/// Everything in an image that comes before its line table, with the standard colours, help box and texts.
std::string make_image_head(std::string_view document_name, int line_count);

}  // namespace pagebook
