#pragma once
// Texts that tell the user that a folder the reader needs could not be made; each is
// followed by the folder's path, ": " and the system's reason.

#include <string_view>

namespace resources {

inline constexpr std::string_view kCannotCreateUnzipFolder = "Cannot create the folder for unzipped books ";

}  // namespace resources
