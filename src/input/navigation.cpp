/*
 * Works out top lines from keys and page numbers, reading the viewer's state but leaving it
 * unchanged. Targets that could fall outside the document go through one clamp, so callers need no
 * range check.
 */
#include "input/navigation.h"

#include <algorithm>

namespace pagebook {
namespace {

/// A line beyond the end keeps the page where it is; one before the start gives the first.
int clamp_top_line(const Viewer& viewer, int line) {
  return line >= viewer.document.line_count() ? viewer.state.top_line : std::max(line, 0);
}

int previous_page_position(const Viewer& viewer) { return clamp_top_line(viewer, viewer.state.top_line - page_height); }

int line_up_position(const Viewer& viewer) { return clamp_top_line(viewer, viewer.state.top_line - 1); }

int line_down_position(const Viewer& viewer) {
  const int top_line = viewer.state.top_line;
  const bool page_is_full = top_line + page_height <= viewer.document.line_count();
  return page_is_full ? top_line + 1 : top_line;
}

}  // namespace

std::optional<int> navigation_position(const Viewer& viewer, KeyCode key) {
  switch (key.scan_code()) {
    case ScanCode::page_down: return next_page_position(viewer);
    case ScanCode::page_up: return previous_page_position(viewer);
    case ScanCode::up: return line_up_position(viewer);
    case ScanCode::down: return line_down_position(viewer);
    case ScanCode::home: return 0;
    // A document shorter than a page makes this negative, and the clamp turns it into 0.
    case ScanCode::end: return clamp_top_line(viewer, viewer.document.line_count() - page_height);
    default: return std::nullopt;
  }
}

int next_page_position(const Viewer& viewer) { return clamp_top_line(viewer, viewer.state.current_line); }

int page_to_top_line(const Viewer& viewer, int page) {
  // Page 0 is caught first, since (0 - 1) * page_height would clamp to 0 and jump to the start.
  return page == 0 ? viewer.state.top_line : clamp_top_line(viewer, (page - 1) * page_height);
}

}  // namespace pagebook
