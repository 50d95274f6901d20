/*
 * Runs the find prompt in the status row, with the cursor in its saved shape during the entry,
 * then draws the row again over prompt and entry.
 */
#include "search/find_prompt.h"

#include "input/line_input.h"
#include "screen/primitives.h"
#include "screen/status_row.h"

namespace pagebook {
namespace {

constexpr Position prompt_position{status_row, 34};
constexpr Position entry_position{status_row, 40};

}  // namespace

bool ask_find_text(Viewer& viewer) {
  viewer.video.set_cursor(prompt_position);
  write_stdout(viewer, viewer.document.text(image::find_prompt));
  restore_cursor_shape(viewer);
  // Set explicitly, since redirected output would not move the cursor.
  viewer.video.set_cursor(entry_position);
  read_input_field(viewer, viewer.state.find_field);
  hide_cursor(viewer);
  redraw_status_line(viewer);
  return viewer.state.find_field.length > 0;
}

}  // namespace pagebook
