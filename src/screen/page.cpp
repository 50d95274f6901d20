/*
 * Draws a page by one of two routes, which share the line count, the walk through the stored lines
 * and the clearing step. The direct route fills cells itself and acts on markers, while the other
 * sends lines with expanded tabs to the console and lets that move the cursor. Both advance
 * current_line, so it must be set back before the same page can be drawn again.
 */
#include "screen/page.h"

#include <algorithm>

#include "screen/primitives.h"
#include "screen/status_row.h"

namespace pagebook {
namespace {

constexpr Window text_area{{0, 0}, {page_height - 1, screen_columns - 1}};

// The last page may be short: with 30 lines and current_line at 24, 6 are left.
int lines_on_page(const Viewer& viewer) {
  return std::min(page_height, viewer.document.line_count() - viewer.state.current_line);
}

void wait_for_retrace_if_asked(Viewer& viewer) {
  if (!viewer.state.skip_retrace_wait) viewer.host.wait_vertical_retrace();
}

/// Writes `line` from cell `index` on, beginning in `attribute`, and hands back the attribute in force after it.
Attribute render_line_direct(Viewer& viewer, LineRecord line, std::size_t index, Attribute attribute) {
  const DisplaySettings settings = viewer.document.display_settings();
  const auto put = [&](char character) {
    // Characters beyond the text rows are dropped, so a wide line at the bottom cannot reach the
    // status row.
    if (index < text_area_cells) viewer.video.cells[index++] = {character, attribute};
  };
  for (const char character : line) {
    if (character == tab) {
      for (std::size_t i = 0; i < tab_width; ++i) put(' ');
    } else if (const Marker* marker = settings.marker_for(character)) {
      // A marker takes no cell. One whose attribute is already in force switches back to normal;
      // another replaces the attribute, without nesting.
      attribute = attribute == marker->attribute ? settings.normal_attribute : marker->attribute;
    } else {
      wait_for_retrace_if_asked(viewer);
      put(character);
    }
  }
  return attribute;
}

}  // namespace

void render_page_direct(Viewer& viewer) {
  clear_text_area(viewer);
  const int lines = lines_on_page(viewer);
  Offset record = viewer.document.find_line(viewer.state.current_line + 1);
  Attribute attribute = viewer.state.clear_attribute;
  for (int row = 0; row < lines; ++row) {
    // The attribute carries over to the next line, so a marked passage may span lines. One opened
    // before this page is not known here.
    attribute = render_line_direct(viewer, viewer.document.take_line(record), cell_index({row, 0}), attribute);
  }
  viewer.state.current_line += lines;
}

void render_page_stdout(Viewer& viewer) {
  clear_text_area(viewer);
  redraw_status_line(viewer);
  // Drawing the status row left the cursor down there, and console output starts at the cursor.
  viewer.video.set_cursor({0, 0});
  const int lines = lines_on_page(viewer);
  Offset record = viewer.document.find_line(viewer.state.current_line + 1);
  for (int row = 0; row < lines; ++row) {
    const LineRecord line = viewer.document.take_line(record);
    write_stdout(viewer, expand_tabs(viewer, line));
    // Behind a full row the console wraps by itself.
    if (line.size() < screen_columns) write_stdout(viewer, line_end);
  }
  viewer.state.current_line += lines;
  viewer.video.set_cursor({viewer.state.match_row, static_cast<int>(viewer.state.match_offset)});
}

void clear_text_area(Viewer& viewer) {
  if (viewer.state.direct_video) {
    wait_for_retrace_if_asked(viewer);
    const Cell empty{'\0', viewer.document.display_settings().normal_attribute};
    std::fill_n(viewer.video.cells.begin(), text_area_cells, empty);
  } else {
    viewer.video.clear_window(text_area, viewer.state.clear_attribute);
  }
}

std::string_view expand_tabs(Viewer& viewer, LineRecord line) {
  std::size_t length = 0;
  for (const char character : line) {
    if (character == tab) {
      for (std::size_t i = 0; i < tab_width; ++i) viewer.line_scratch[length++] = ' ';
    } else {
      viewer.line_scratch[length++] = character;
    }
  }
  return {viewer.line_scratch.data(), length};
}

}  // namespace pagebook
