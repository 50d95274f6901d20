#pragma once

#include <array>

#include "document/bound_document.h"
#include "platform/host.h"
#include "platform/video_adapter.h"
#include "state/viewer_state.h"

namespace pagebook {

/// What every routine works on: the document, the platform and the state.
struct Viewer {
  const BoundDocument document;
  VideoAdapter& video;
  Host& host;
  ViewerState state{};
  std::array<char, max_expanded_length> line_scratch{};
};

}  // namespace pagebook
