/*
 * Lets the user type a page number on the status row and turns it into a top line, then restores
 * the row and hides the cursor.
 */
#include "input/page_prompt.h"

#include "input/line_input.h"
#include "input/navigation.h"
#include "screen/primitives.h"
#include "screen/status_row.h"

namespace pagebook {
namespace {

constexpr Position prompt_position{status_row, 44};
constexpr Position entry_position{status_row, 51};

void show_page_prompt(Viewer& viewer) {
  viewer.video.set_cursor(prompt_position);
  write_stdout(viewer, viewer.document.text(image::page_prompt));
  viewer.video.set_cursor(entry_position);
}

/// The top line of the page typed.
int parse_page_number(const Viewer& viewer) {
  int page_number_total = 0;
  // Typing 4 and 2 gives 4 * 10 + 2 = 42. An empty entry leaves 0, for which the top line stays.
  for (const char digit : viewer.state.page_field.entry()) page_number_total = page_number_total * 10 + (digit - '0');
  return page_to_top_line(viewer, page_number_total);
}

}  // namespace

std::optional<int> handle_plain_key(Viewer& viewer, KeyCode key) {
  std::optional<int> position;
  if (key.low >= '0' && key.low <= '9') {
    restore_cursor_shape(viewer);
    show_page_prompt(viewer);
    if (read_input_field(viewer, viewer.state.page_field) == Entry::accepted) position = parse_page_number(viewer);
  }
  // Runs after a cancelled entry too, when `position` is still empty.
  redraw_status_line(viewer);
  hide_cursor(viewer);
  return position;
}

}  // namespace pagebook
