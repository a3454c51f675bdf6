/*
 * Keeps a one-way flag as a registry string: only the exact text "1" counts as chosen, so a
 * missing value or one of another type reads as no.
 */
#include "settings/ZipNameChoice.h"

#include <string>

#include "settings/ReaderSettings.h"
#include "settings/RegPath.h"

namespace settings {
namespace {

std::string ValuePath() { return "HKCU\\" + std::string(kSettingsKey) + "\\UnzipEncodeChosen"; }

}  // namespace

bool UnzipEncodeChosen(platform::Registry& registry) {
    std::string text;
    return RegPath::ReadString(registry, ValuePath(), text) && text == "1";
}

void MarkUnzipEncodeChosen(platform::Registry& registry) { RegPath::WriteString(registry, ValuePath(), "1"); }

}  // namespace settings
