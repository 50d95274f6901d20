#pragma once

#include <array>
#include <string_view>

#include "platform/host.h"
#include "platform/posix/clock.h"
#include "platform/posix/files.h"
#include "platform/posix/input_decoder.h"
#include "platform/posix/mouse_driver.h"
#include "platform/posix/terminal.h"
#include "platform/video_adapter.h"

namespace pagebook {

/// The host of a real run: keys from standard input, the screen on the controlling terminal, the printer on descriptor
/// 4. It takes over the process's signals, and ends the process itself when input ends or the terminal goes away.
class PosixHost final : public Host {
 public:
  explicit PosixHost(VideoAdapter& video);

  /// Gives the terminal back and exits with `code`, or reports lost output and exits with the code for that.
  [[noreturn]] void end_process(ExitCode code);

  bool key_waiting() override { return !key_.empty(); }
  char read_key() override;
  void wait_for_input() override;

  bool reset_mouse() override { return terminal_.has_mouse(); }
  ButtonPresses take_presses(MouseButton button) override { return mouse_.take_presses(button); }
  int take_vertical_motion() override { return mouse_.take_vertical_motion(); }

  std::optional<Handle> create(std::string_view name) override;
  bool close(Handle handle) override { return handle == Handle::created_file && files_.commit(); }
  bool write(Handle handle, std::string_view bytes) override;
  void write_character(char character) override;

  EgaInformation ega_information(EgaInformation request) override;
  std::uint16_t equipment_word() override { return terminal_.monochrome() ? monochrome_equipment : 0; }
  void wait_vertical_retrace() override {}
  void take_over_screen() override { terminal_.use_full_screen(); }

 private:
  enum class Wake { input, deadline, signal };

  Wake show_screen_and_sleep(Instant deadline);
  void read_input();
  void accept(InputEvent event);

  VideoAdapter& video_;
  Files files_;  // Ahead of the terminal, which opens a descriptor.
  InputDecoder decoder_;
  MouseDriver mouse_;

  std::array<char, 4096> input_;
  std::string_view undecoded_;
  Instant last_read_{};
  std::array<char, 2> key_bytes_{};
  std::string_view key_;  // What the viewer has yet to read of `key_bytes_`.

  Terminal terminal_;
};

}  // namespace pagebook
