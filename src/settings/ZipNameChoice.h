#pragma once
// Whether the user chose "Zip File Encode" in the settings sheet. Until then the zip member
// chooser tells the names' encoding from the archive itself.

#include "platform/Registry.h"

namespace settings {

bool UnzipEncodeChosen(platform::Registry& registry);
void MarkUnzipEncodeChosen(platform::Registry& registry);

}  // namespace settings
