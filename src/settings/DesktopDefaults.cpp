/*
 * Edits the user's default applications list so that one desktop entry heads chosen MIME types,
 * and undoes that later from records in the registry. Taking a type records its former entry
 * before changing the list in memory; giving back reads that record to choose between restoring,
 * removing and leaving alone. Both load the list afresh and write it once, after the last type.
 */
#include "settings/DesktopDefaults.h"

#include <algorithm>
#include <vector>

#include "settings/MimeAppsList.h"
#include "settings/ReaderSettings.h"

namespace settings {
namespace {

using platform::RegRoot;
using platform::RegValue;

std::string RecordKey(std::string_view mimeType) {
    return std::string(kSettingsKey) + "\\DesktopDefaults\\" + std::string(mimeType);
}

bool Heads(const std::vector<std::string>& ids, const std::string& desktopId) {
    return !ids.empty() && ids.front() == desktopId;
}

void Drop(std::vector<std::string>& ids, const std::string& desktopId) {
    ids.erase(std::remove(ids.begin(), ids.end(), desktopId), ids.end());
}

}  // namespace

DesktopDefaults::DesktopDefaults(platform::Registry& registry, std::string listPath,
                                 std::string_view desktopId)
    : registry_(registry), listPath_(std::move(listPath)), desktopId_(desktopId) {}

bool DesktopDefaults::Take(std::span<const std::string_view> mimeTypes) {
    MimeAppsList list;
    if (!list.Load(listPath_)) return false;
    for (std::string_view type : mimeTypes) {
        const std::optional<std::string> current = list.DefaultFor(type);
        std::vector<std::string> ids = SplitDesktopIds(current.value_or(""));
        // Taken already: remembering the reader as its own predecessor would lose the real one.
        if (Heads(ids, desktopId_)) continue;
        // The whole entry is stored as text, not just its first id, so giving back restores the
        // full list in its old order. A type without an entry is stored as an empty string.
        Remember(type, {true, current.value_or("")});
        // The reader may already stand further down: a list of A, reader, B becomes reader, A, B,
        // with no second mention.
        Drop(ids, desktopId_);
        ids.insert(ids.begin(), desktopId_);
        list.SetDefault(type, JoinDesktopIds(ids));
    }
    return list.Save(listPath_);
}

bool DesktopDefaults::GiveBack(std::span<const std::string_view> mimeTypes) {
    MimeAppsList list;
    if (!list.Load(listPath_)) return false;
    // Forgotten only once the list is written: a save that fails must leave the earlier
    // default to give back on the next try.
    std::vector<std::string_view> forgotten;
    for (std::string_view type : mimeTypes) {
        const Remembered remembered = Recall(type);
        // Noted before the check below, so a type that something else heads by now loses its
        // record too. Kept, that old entry would be restored over a newer choice the next time the
        // reader headed the list.
        if (remembered.taken) forgotten.push_back(type);
        std::vector<std::string> ids = SplitDesktopIds(list.DefaultFor(type).value_or(""));
        if (!Heads(ids, desktopId_)) continue;
        if (remembered.taken) {
            if (remembered.previous.empty())
                list.RemoveDefault(type);
            else
                list.SetDefault(type, remembered.previous);
            continue;
        }
        // Made the default by hand, not by us: the reader steps out of the list.
        Drop(ids, desktopId_);
        if (ids.empty())
            list.RemoveDefault(type);
        else
            list.SetDefault(type, JoinDesktopIds(ids));
    }
    if (!list.Save(listPath_)) return false;
    // A default record writes Taken as 0 and an empty Previous; the key itself stays.
    for (std::string_view type : forgotten) Remember(type, {});
    return true;
}

DesktopDefaults::Remembered DesktopDefaults::Recall(std::string_view mimeType) {
    const std::string key = RecordKey(mimeType);
    RegValue taken;
    RegValue previous;
    Remembered remembered;
    // Without a Taken value the type counts as never taken, which sends GiveBack to the branch
    // that only removes the reader's own id.
    if (!registry_.QueryValue(RegRoot::CurrentUser, key, "Taken", taken)) return remembered;
    remembered.taken = taken.AsDword() == 1;
    if (registry_.QueryValue(RegRoot::CurrentUser, key, "Previous", previous))
        remembered.previous = previous.AsString();
    return remembered;
}

void DesktopDefaults::Remember(std::string_view mimeType, const Remembered& remembered) {
    const std::string key = RecordKey(mimeType);
    if (!registry_.CreateKey(RegRoot::CurrentUser, key)) return;
    registry_.SetValue(RegRoot::CurrentUser, key, "Taken", RegValue::Dword(remembered.taken ? 1 : 0));
    registry_.SetValue(RegRoot::CurrentUser, key, "Previous", RegValue::String(remembered.previous));
    registry_.Flush();
}

}  // namespace settings
