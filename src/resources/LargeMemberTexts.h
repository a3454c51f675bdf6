#pragma once
// Texts about a zip member too large to unpack without a word; each names its size.

#include <string_view>

namespace resources {

// Each is followed by the size in MB, then its ending.
inline constexpr std::string_view kMemberLargerThanFreeSpace = "This book takes ";
inline constexpr std::string_view kMemberLargerThanFreeSpaceEnd = " MB unpacked, more than the free space of ";
inline constexpr std::string_view kAskUnpackLargeMember = "This book takes ";
inline constexpr std::string_view kAskUnpackLargeMemberEnd = " MB unpacked. Unpack it?";

}  // namespace resources
