#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pagebook {

enum class ExitCode { success = 0, lost_output = 1, usage_error = 2 };

enum class Handle { standard_output, printer, created_file };

enum class MouseButton { left, right };

struct ButtonPresses {
  int count = 0;
  bool still_down = false;
};

/// The two bytes that the EGA information service overwrites, where the adapter has that service.
struct EgaInformation {
  std::uint8_t mode;
  std::uint8_t memory_size;

  bool operator==(const EgaInformation&) const = default;
};

/// Both of these bits are set in the equipment word of a machine with a monochrome adapter.
inline constexpr std::uint16_t monochrome_equipment = 0x0030;

/// Everything outside the program, as the viewer sees it.
class Host {
 public:
  virtual bool key_waiting() = 0;

  /// Waits for the next byte from the keyboard. Nothing is echoed.
  virtual char read_key() = 0;

  /// Sleeps until it is worth asking the keyboard and the mouse again. Call it only while no key is waiting.
  virtual void wait_for_input() = 0;

  /// Whether there is a mouse.
  virtual bool reset_mouse() = 0;

  /// These two hand over what the mouse has counted since they were last asked. Motion is positive downward.
  virtual ButtonPresses take_presses(MouseButton button) = 0;
  virtual int take_vertical_motion() = 0;

  /// Begins a file in the current directory. It replaces one of that name only when `close` succeeds.
  [[nodiscard]] virtual std::optional<Handle> create(std::string_view name) = 0;
  [[nodiscard]] virtual bool close(Handle handle) = 0;

  /// Whether all of `bytes` were written. Unless it is redirected, standard output is the video adapter's console.
  virtual bool write(Handle handle, std::string_view bytes) = 0;

  /// Writes one character to standard output. On the console, 07h rings the bell.
  virtual void write_character(char character) = 0;

  /// An adapter without the service answers with `request` unchanged.
  virtual EgaInformation ega_information(EgaInformation request) = 0;
  virtual std::uint16_t equipment_word() = 0;
  virtual void wait_vertical_retrace() = 0;

  /// From here on the user sees the video adapter's screen. Console output before this joins what was there already.
  virtual void take_over_screen() = 0;

 protected:
  ~Host() = default;
};

}  // namespace pagebook
