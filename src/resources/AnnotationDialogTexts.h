#pragma once
// The captions and button texts of the bookmark, highlight and note dialogs, which carry no
// string number. UTF-8.

#include <string_view>

namespace resources {

inline constexpr std::string_view kBookmarkCaption = "Bookmark";
inline constexpr std::string_view kBookmarkAdd = "新增";
inline constexpr std::string_view kBookmarkDelete = "刪除";
inline constexpr std::string_view kBookmarkGoTo = "到";
inline constexpr std::string_view kBookmarkLeave = "離開";

inline constexpr std::string_view kHilightCaption = "Hilight";
inline constexpr std::string_view kHilightGoTo = "To";
inline constexpr std::string_view kHilightCancel = "Cancel";
inline constexpr std::string_view kHilightDelete = "Delete";
inline constexpr std::string_view kHilightDeleteAll = "Delete All";

inline constexpr std::string_view kNoteCaption = "Note";
inline constexpr std::string_view kNoteGoTo = "To";
inline constexpr std::string_view kNoteCancel = "Cancel";
inline constexpr std::string_view kNoteDelete = "Delete";

}  // namespace resources
