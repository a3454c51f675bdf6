#pragma once
// The user's base folders as the XDG base directory rules name them.

#include <string>

namespace platform {

// $HOME, or the password database's home folder when HOME is unset or empty.
std::string HomeFolder();
// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute.
std::string ConfigHome();

}  // namespace platform
