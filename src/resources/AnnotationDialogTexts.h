#pragma once
// The captions and button texts of the bookmark, highlight and note dialogs, which carry no
// string number.

#include <string_view>

#include "resources/Text.h"

namespace resources {

inline constexpr Text kBookmarkCaption = QUIREL_TEXT("AnnotationDialogs", "Bookmark");
// The name of the box for a new bookmark's name, which has no label, for a screen reader.
inline constexpr Text kBookmarkName = QUIREL_TEXT("AnnotationDialogs", "Bookmark name");
inline constexpr Text kBookmarkAdd = QUIREL_TEXT("AnnotationDialogs", "Add");
inline constexpr Text kBookmarkDelete = QUIREL_TEXT("AnnotationDialogs", "Delete");
inline constexpr Text kBookmarkGoTo = QUIREL_TEXT("AnnotationDialogs", "To");
inline constexpr Text kBookmarkLeave = QUIREL_TEXT("AnnotationDialogs", "Close");

inline constexpr Text kHilightCaption = QUIREL_TEXT("AnnotationDialogs", "Hilight");
inline constexpr Text kHilightGoTo = QUIREL_TEXT("AnnotationDialogs", "To");
inline constexpr Text kHilightCancel = QUIREL_TEXT("AnnotationDialogs", "Cancel");
inline constexpr Text kHilightDelete = QUIREL_TEXT("AnnotationDialogs", "Delete");
inline constexpr Text kHilightDeleteAll = QUIREL_TEXT("AnnotationDialogs", "Delete All");

inline constexpr Text kNoteCaption = QUIREL_TEXT("AnnotationDialogs", "Note");
inline constexpr Text kNoteGoTo = QUIREL_TEXT("AnnotationDialogs", "To");
inline constexpr Text kNoteCancel = QUIREL_TEXT("AnnotationDialogs", "Cancel");
inline constexpr Text kNoteDelete = QUIREL_TEXT("AnnotationDialogs", "Delete");

}  // namespace resources
