#pragma once
// Texts that tell the user that something the reader keeps on disk could not be written;
// each is followed by the path, ": " and the system's reason.

#include "resources/Text.h"

namespace resources {

inline constexpr Text kCannotCreateUnzipFolder =
    QUIREL_TEXT("Messages", "Cannot create the folder for unzipped books ");
inline constexpr Text kCannotSaveSettings = QUIREL_TEXT("Messages", "Cannot save the settings in ");

}  // namespace resources
