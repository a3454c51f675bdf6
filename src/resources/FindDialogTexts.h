#pragma once
// The captions and control texts of the Find and Finding Collections dialogs, which carry
// no string number.

#include <string_view>

#include "resources/Text.h"

namespace resources {

inline constexpr Text kFindTitle = QUIREL_TEXT("FindDialogs", "Find");
// The label of the text box, which also names it for a screen reader.
inline constexpr Text kFindWhat = QUIREL_TEXT("FindDialogs", "Fi&nd what:");
inline constexpr Text kFindDownwards = QUIREL_TEXT("FindDialogs", "Downwards");
inline constexpr Text kFindUpwards = QUIREL_TEXT("FindDialogs", "Upwards");
inline constexpr Text kFindAccept = QUIREL_TEXT("FindDialogs", "Find");
inline constexpr Text kFindCancel = QUIREL_TEXT("FindDialogs", "Cancel");

inline constexpr Text kCollectionsTitle = QUIREL_TEXT("FindDialogs", "Finding Collections");
inline constexpr Text kCollectionsLabel = QUIREL_TEXT("FindDialogs", "Find");
inline constexpr Text kCollectionsFind = QUIREL_TEXT("FindDialogs", "Find");

}  // namespace resources
