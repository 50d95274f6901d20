#include "screen/primitives.h"

#include <cstdint>
#include <optional>

namespace pagebook {
namespace {

constexpr Window whole_screen{{0, 0}, {screen_rows - 1, screen_columns - 1}};
constexpr std::uint8_t text_mode_without_blinking = 0x09;
constexpr std::uint8_t ega_colour_mode = 0x00;

/// The adapter's mode byte, if it is an EGA or later.
std::optional<std::uint8_t> probe_ega(Host& host) {
  // No adapter has this memory size, so an answer always differs from the request.
  constexpr EgaInformation request{.mode = 0x00, .memory_size = 0x10};
  const EgaInformation answer = host.ega_information(request);
  if (answer == request) return std::nullopt;
  return answer.mode;
}

bool is_monochrome(Host& host) {
  if (const auto mode = probe_ega(host)) return *mode != ega_colour_mode;
  return (host.equipment_word() & monochrome_equipment) == monochrome_equipment;
}

}  // namespace

void choose_screen_segment(Viewer& viewer) {
  viewer.state.screen_segment = is_monochrome(viewer.host) ? ScreenSegment::monochrome : ScreenSegment::colour;
}

void clear_whole_screen(Viewer& viewer) {
  const Attribute attribute = viewer.state.clear_attribute;
  viewer.host.wait_vertical_retrace();
  viewer.video.cells.fill({' ', attribute});
  viewer.video.border_colour = background_of(attribute);
  viewer.video.mode_control = text_mode_without_blinking;
}

void clear_screen_bios(Viewer& viewer) { viewer.video.clear_window(whole_screen, viewer.state.clear_attribute); }

void hide_cursor(Viewer& viewer) { viewer.video.cursor_shape = hidden_cursor; }

void restore_cursor_shape(Viewer& viewer) { viewer.video.cursor_shape = viewer.state.saved_cursor_shape; }

// The viewer carries on after a failure; the host remembers it and reports it when the run ends.
void write_stdout(Viewer& viewer, std::string_view bytes) { viewer.host.write(Handle::standard_output, bytes); }

}  // namespace pagebook
