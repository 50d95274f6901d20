#include "document/image_slot.h"

namespace pagebook {

// Alone in its file, and built without link-time optimisation: a compiler that saw these zeros from the reader's code
// would build them into it.
const ImageSlot image_slot{image_slot_label, {}};

}  // namespace pagebook
