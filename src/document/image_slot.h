#pragma once

#include <array>

#include "document/image_layout.h"

namespace pagebook {

/// The room that the linked reader keeps for an image. Binding copies the reader's file, finds the label in the copy
/// and writes the image behind it.
struct ImageSlot {
  std::array<char, 32> label;
  std::array<char, image::max_size> image;
};

inline constexpr decltype(ImageSlot::label) image_slot_label{"pagebook: the image follows"};

extern const ImageSlot image_slot;

}  // namespace pagebook
