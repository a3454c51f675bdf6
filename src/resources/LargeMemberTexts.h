#pragma once
// Texts about a zip member too large to unpack without a word; each names its size.

#include "resources/Text.h"

namespace resources {

// Each is followed by the size in MB, then its ending.
inline constexpr Text kMemberLargerThanFreeSpace = QUIREL_TEXT("Messages", "This book takes ");
inline constexpr Text kMemberLargerThanFreeSpaceEnd =
    QUIREL_TEXT("Messages", " MB unpacked, more than the free space of ");
inline constexpr Text kAskUnpackLargeMember = QUIREL_TEXT("Messages", "This book takes ");
inline constexpr Text kAskUnpackLargeMemberEnd =
    QUIREL_TEXT("Messages", " MB unpacked. Unpack it?");

}  // namespace resources
