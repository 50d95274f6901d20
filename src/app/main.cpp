/*
 * Builds a DOS-style command tail from the arguments, runs the viewer on the image stored inside
 * the executable itself, and gives the resulting exit code to the host to end the process with.
 */
#include <cstddef>
#include <span>

#include "app/viewer_main.h"
#include "document/image_slot.h"
#include "platform/posix/posix_host.h"

int main(int argc, char** argv) {
  using namespace pagebook;
  const std::span<const char* const> words(argv, static_cast<std::size_t>(argc));
  const CommandTail tail = make_command_tail(words.empty() ? words : words.subspan(1));

  static VideoAdapter video;
  static PosixHost host(video);
  Viewer viewer{BoundDocument(image_slot.image), video, host};
  host.end_process(viewer_main(viewer, tail));
}
