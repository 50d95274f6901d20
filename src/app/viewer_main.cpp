#include "app/viewer_main.h"

#include <optional>

#include "app/command_switch.h"
#include "app/dispatch.h"
#include "screen/highlight.h"
#include "screen/page.h"
#include "screen/primitives.h"
#include "screen/status_row.h"

namespace pagebook {
namespace {

void detect_mouse(Viewer& viewer) {
  viewer.state.mouse_present = viewer.host.reset_mouse();
  // Motion from before the start must not scroll the first page.
  if (viewer.state.mouse_present) viewer.host.take_vertical_motion();
}

/// Makes the screen ready for the first page, unless the command switch ends the run before that.
std::optional<ExitCode> initialise_viewer(Viewer& viewer, const CommandTail& tail) {
  hide_cursor(viewer);
  choose_screen_segment(viewer);
  if (const auto code = parse_command_switch(viewer, tail)) return code;

  viewer.host.take_over_screen();
  if (viewer.state.colour_screen()) {
    viewer.state.clear_attribute = viewer.document.display_settings().normal_attribute;
    clear_whole_screen(viewer);
  } else {
    clear_screen_bios(viewer);
  }
  draw_initial_status_line(viewer);
  return std::nullopt;
}

void draw_page(Viewer& viewer) {
  viewer.state.top_line = viewer.state.current_line;
  if (viewer.state.direct_video) {
    render_page_direct(viewer);
  } else {
    render_page_stdout(viewer);
  }
}

}  // namespace

ExitCode viewer_main(Viewer& viewer, const CommandTail& tail) {
  detect_mouse(viewer);
  viewer.state.saved_cursor_shape = viewer.video.cursor_shape;
  std::optional<ExitCode> exit_code = initialise_viewer(viewer, tail);
  while (!exit_code) {
    if (viewer.state.redraw_pending) draw_page(viewer);
    draw_match_highlight(viewer);
    exit_code = handle_input(viewer);
  }
  return *exit_code;
}

}  // namespace pagebook
