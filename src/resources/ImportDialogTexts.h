#pragma once
// The file types the file-open dialog of Import Word and Note Files offers.

#include <string_view>

namespace resources {

inline constexpr std::string_view kTextWordFiles = "Word Files (*.psw)";
inline constexpr std::string_view kTextNotesFiles = "Notes Files (*.pwi)";
// Added to a typed name that has no extension.
inline constexpr std::string_view kImportDefaultExtension = "txt";

}  // namespace resources
