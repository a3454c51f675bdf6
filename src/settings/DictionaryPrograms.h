#pragma once
// The dictionary programs Look up can start that are installed here, offered first in the
// settings sheet's dictionary field.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

namespace settings {

// Each known dictionary program (GoldenDict, sdcv, QStarDict, StarDict) found as an
// executable file in a folder of `searchPath` (PATH's form: folders joined by ':'), as a full
// path, in the order of that list; each program once, from the first folder holding it.
std::vector<std::string> InstalledDictionaryPrograms(std::string_view searchPath);

// The program Look up starts, kept where the start-up probe reads it first; an empty path
// leaves Look up greyed. Updates DictionaryInfo.
bool SaveDictionaryProgram(platform::Registry& registry, const std::string& program);

}  // namespace settings
