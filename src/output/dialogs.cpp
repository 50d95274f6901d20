/*
 * Puts the help text or a question over the page, waits for an event, and for a yes streams the
 * document to a file or the printer. Each path sets the redraw flag before drawing, and a failed
 * write travels back in the result.
 */
#include "output/dialogs.h"

#include "input/events.h"
#include "output/document_writer.h"
#include "screen/page.h"
#include "screen/primitives.h"

namespace pagebook {
namespace {

constexpr Window help_window{{0, 0}, {16, 40}};
constexpr Position text_copy_question_position{10, 5};
constexpr Position printer_question_position{10, 29};

KeyCode ask(Viewer& viewer, image::Field question, Position position) {
  viewer.state.redraw_after_dialog = true;
  clear_text_area(viewer);
  viewer.video.set_cursor(position);
  write_stdout(viewer, viewer.document.text(question));
  return read_event(viewer);
}

}  // namespace

DialogResult show_help_box(Viewer& viewer) {
  viewer.state.redraw_after_dialog = true;
  const Attribute attribute =
      viewer.state.colour_screen() ? viewer.document.display_settings().marker3_attribute() : white_on_black;
  viewer.video.clear_window(help_window, attribute);
  viewer.video.set_cursor(help_window.top_left);
  write_stdout(viewer, viewer.document.text(image::help_text));
  // Swallows every other event, so keys pressed over the help text never reach the dispatch.
  while (!read_event(viewer).is_escape()) {
  }
  return {};
}

DialogResult save_text_copy(Viewer& viewer) {
  const KeyCode answer = ask(viewer, image::text_copy_question, text_copy_question_position);
  if (!answer.is_yes()) return {.key = answer};
  const auto text_copy_handle = viewer.host.create(viewer.document.document_name());
  // The order matters: `close` is reached only after a complete write, so a failed write cannot
  // replace an existing file of that name.
  const bool saved = text_copy_handle && write_document_to_handle(viewer, *text_copy_handle, Tabs::expanded) &&
                     viewer.host.close(*text_copy_handle);
  return {.write_failed = !saved};
}

DialogResult print_document(Viewer& viewer) {
  // Unlike the text copy question, this drops the answer and hands back `no_key`.
  if (!ask(viewer, image::printer_question, printer_question_position).is_yes()) return {};
  return {.write_failed = !write_document_to_handle(viewer, Handle::printer, Tabs::expanded)};
}

}  // namespace pagebook
