#pragma once
// The file types the file-open dialog of Import Word and Note Files offers.

#include <string_view>

#include "resources/Text.h"

namespace resources {

inline constexpr Text kTextWordFiles = QUIREL_TEXT("ImportDialog", "Word Files (*.psw)");
inline constexpr Text kTextNotesFiles = QUIREL_TEXT("ImportDialog", "Notes Files (*.pwi)");
// Added to a typed name that has no extension.
inline constexpr std::string_view kImportDefaultExtension = "txt";  // not translated

}  // namespace resources
