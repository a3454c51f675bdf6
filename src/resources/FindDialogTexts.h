#pragma once
// The captions and control texts of the Find and Finding Collections dialogs, which carry
// no string number. UTF-8.

#include <string_view>

namespace resources {

inline constexpr std::string_view kFindTitle = "Find";
inline constexpr std::string_view kFindDownwards = "Downwards";
inline constexpr std::string_view kFindUpwards = "Upwards";
inline constexpr std::string_view kFindAccept = "Find";
inline constexpr std::string_view kFindCancel = "Cancel";

inline constexpr std::string_view kCollectionsTitle = "Finding Collections";
inline constexpr std::string_view kCollectionsLabel = "Find";
inline constexpr std::string_view kCollectionsFind = "Find";

}  // namespace resources
