/*
 * Writes the status text straight into the cells of the bottom row, with an attribute of its own,
 * so redirected output does not affect it. The two entry points differ only in where they leave
 * the cursor.
 */
#include "screen/status_row.h"

#include <string_view>

namespace pagebook {
namespace {

constexpr Position cursor_rest{status_row, 34};

void write_status_text(Viewer& viewer, std::string_view text) {
  const Attribute attribute = viewer.document.display_settings().status_attribute;
  int status_column = 0;
  for (const char character : text) {
    // write_cell does not move the cursor, so it is placed for each character.
    viewer.video.set_cursor({status_row, status_column++});
    viewer.video.write_cell({character, attribute});
  }
}

}  // namespace

void draw_initial_status_line(Viewer& viewer) {
  const image::Field text = viewer.state.pause_mode ? image::pause_status_text : image::normal_status_text;
  write_status_text(viewer, viewer.document.text(text));
}

void redraw_status_line(Viewer& viewer) {
  draw_initial_status_line(viewer);
  viewer.video.set_cursor(cursor_rest);
}

}  // namespace pagebook
