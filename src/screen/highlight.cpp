/*
 * Recolours the cells of the current hit by turning its place in the stored line into a place on
 * the screen. It has to run after the page is drawn, since drawing overwrites the attributes.
 */
#include "screen/highlight.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "screen/page.h"

namespace pagebook {
namespace {

constexpr Attribute monochrome_highlight = 0xF0;

std::size_t match_row_start(const ViewerState& state) { return cell_index({state.match_row, 0}); }

std::size_t match_screen_column(const Viewer& viewer) {
  Offset record = viewer.document.find_line(viewer.state.search_line + 1);
  // The width of what precedes the hit is its column: a hit right after a leading tab has offset 1
  // but column 8.
  const std::string_view before_hit{viewer.document.take_line(record).data(), viewer.state.match_offset};
  // Through standard output a marker is a character like any other.
  return viewer.state.direct_video ? viewer.document.display_settings().width_of(before_hit)
                                   : expanded_length(before_hit);
}

Attribute highlight_attribute(const Viewer& viewer) {
  if (!viewer.state.colour_screen()) return monochrome_highlight;
  return viewer.document.display_settings().status_attribute | bright_foreground;
}

}  // namespace

void draw_match_highlight(Viewer& viewer) {
  if (!viewer.state.highlight_active) return;
  const Attribute attribute = highlight_attribute(viewer);
  const std::size_t first = match_row_start(viewer.state) + match_screen_column(viewer);
  // A hit near the end of a wide line may run past the text rows; the cut keeps the status row's
  // colours.
  const std::size_t end = std::min(first + viewer.state.find_field.length, text_area_cells);
  for (std::size_t index = first; index < end; ++index) viewer.video.cells[index].attribute = attribute;
}

}  // namespace pagebook
