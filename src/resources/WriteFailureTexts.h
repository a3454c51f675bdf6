#pragma once
// Texts that tell the user that something the reader keeps on disk could not be written;
// each is followed by the path, ": " and the system's reason.

#include <string_view>

namespace resources {

inline constexpr std::string_view kCannotCreateUnzipFolder = "Cannot create the folder for unzipped books ";
inline constexpr std::string_view kCannotSaveSettings = "Cannot save the settings in ";

}  // namespace resources
