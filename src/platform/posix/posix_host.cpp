#include "platform/posix/posix_host.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/posix/signals.h"
#include "platform/posix/system.h"

namespace pagebook {
namespace {

using namespace std::chrono_literals;

/// The silence after which an ESC is the ESC key, and an unfinished sequence is given up.
constexpr auto sequence_timeout = 50ms;

/// No signal tells a job that runs in the background of its return to the foreground.
constexpr auto foreground_check_interval = 250ms;

constexpr EgaInformation colour_ega{.mode = 0, .memory_size = 3};

timespec time_until(Instant deadline) {
  const auto left = std::max(deadline - current_instant(), 0ms);
  return {.tv_sec = left / 1s, .tv_nsec = left % 1s / 1ns};
}

}  // namespace

PosixHost::PosixHost(VideoAdapter& video) : video_(video) { watch_signals(terminal_, files_); }

void PosixHost::end_process(ExitCode code) {
  leave_nothing_behind(terminal_, files_);
  _exit(static_cast<int>(files_.report_losses() ? ExitCode::lost_output : code));
}

char PosixHost::read_key() {
  while (!key_waiting()) wait_for_input();
  const char byte = key_.front();
  key_.remove_prefix(1);
  return byte;
}

// One event at a time, so that keys and clicks reach the viewer in the order they were made. The terminal only sees a
// frame when all that was read is used up, so a burst of keys costs one write.
void PosixHost::wait_for_input() {
  if (const auto event = decoder_.next(undecoded_)) return accept(*event);

  const Instant sequence_deadline = decoder_.incomplete() ? last_read_ + sequence_timeout : never;
  switch (show_screen_and_sleep(std::min(sequence_deadline, mouse_.deadline()))) {
    case Wake::input: read_input(); break;
    case Wake::deadline:
      mouse_.advance_to(current_instant());
      if (sequence_deadline <= current_instant()) accept(decoder_.give_up());
      break;
    case Wake::signal: break;
  }
}

std::optional<Handle> PosixHost::create(std::string_view name) {
  if (!files_.create(name)) return std::nullopt;
  return Handle::created_file;
}

bool PosixHost::write(Handle handle, std::string_view bytes) {
  if (handle != Handle::standard_output || !terminal_.shows_standard_output()) return files_.write(handle, bytes);
  video_.write_console(bytes);
  // What the viewer says after a failed write is its last word, and would vanish with the alternate screen.
  if (!terminal_.full_screen() || files_.document_lost()) terminal_.print(bytes);
  return true;
}

void PosixHost::write_character(char character) {
  if (character == bell && terminal_.shows_standard_output()) {
    terminal_.ring_bell();
  } else {
    write(Handle::standard_output, {&character, 1});
  }
}

EgaInformation PosixHost::ega_information(EgaInformation request) {
  return terminal_.monochrome() ? request : colour_ega;
}

PosixHost::Wake PosixHost::show_screen_and_sleep(Instant deadline) {
  // These get through only during the sleep: then none cuts a frame in two, and none comes too late to end the sleep.
  const SignalBlock block{SIGWINCH, SIGCONT, SIGTSTP};
  if (!terminal_.update(video_)) end_process(ExitCode::success);
  if (terminal_.stale()) deadline = std::min(deadline, current_instant() + foreground_check_interval);

  pollfd watched[] = {{terminal_.keyboard_descriptor(), POLLIN, 0}, {terminal_.screen_descriptor(), 0, 0}};
  const timespec timeout = time_until(deadline);
  const int ready = ppoll(watched, std::size(watched), deadline == never ? nullptr : &timeout, &block.mask_before());
  if (ready == 0) return Wake::deadline;
  if (ready < 0 && errno == EINTR) return Wake::signal;
  const bool screen_hung_up = watched[1].revents != 0;
  if (ready < 0 || screen_hung_up) end_process(ExitCode::success);
  return Wake::input;
}

void PosixHost::read_input() {
  const ssize_t count = read(terminal_.keyboard_descriptor(), input_.data(), input_.size());
  if (count > 0) {
    undecoded_ = {input_.data(), static_cast<std::size_t>(count)};
    last_read_ = current_instant();
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    if (!decoder_.incomplete()) end_process(ExitCode::success);
    accept(decoder_.give_up());
  }
}

void PosixHost::accept(InputEvent event) {
  if (const auto* report = std::get_if<MouseReport>(&event)) {
    mouse_.report(*report, last_read_);
  } else if (const auto* scan_code = std::get_if<ScanCode>(&event)) {
    key_bytes_ = {extended_key_prefix, static_cast<char>(*scan_code)};
    key_ = {key_bytes_.data(), 2};
  } else if (const auto* character = std::get_if<char>(&event)) {
    key_bytes_ = {*character};
    key_ = {key_bytes_.data(), 1};
  }
}

}  // namespace pagebook
