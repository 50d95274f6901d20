/*
 * Walks the line table from its start and sends each line, then its ending, to a handle.
 */
#include "output/document_writer.h"

#include <string_view>

#include "screen/page.h"

namespace pagebook {

bool write_document_to_handle(Viewer& viewer, Handle handle, Tabs tabs) {
  Offset record = image::line_table;
  for (int left = viewer.document.line_count(); left > 0; --left) {
    // The loop relies on `take_line` to advance `record`; nothing else here moves it.
    const LineRecord line = viewer.document.take_line(record);
    const std::string_view text = tabs == Tabs::expanded ? expand_tabs(viewer, line) : line;
    if (!viewer.host.write(handle, text) || !viewer.host.write(handle, line_end)) return false;
  }
  return true;
}

}  // namespace pagebook
