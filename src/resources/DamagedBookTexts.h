#pragma once
// Texts that tell the user that a book is damaged, how much of it could be read, or that
// it changed under the reader.

#include "resources/Text.h"

namespace resources {

// Followed by the records read, kDamagedBookRecordsOf, the records listed and
// kDamagedBookRecordsEnd.
inline constexpr Text kDamagedBookRecords = QUIREL_TEXT("Messages", "This book is damaged: ");
inline constexpr Text kDamagedBookRecordsOf = QUIREL_TEXT("Messages", " of ");
inline constexpr Text kDamagedBookRecordsEnd =
    QUIREL_TEXT("Messages", " text records could be read.");

// Followed by the book's path.
inline constexpr Text kBookChangedOnDisk =
    QUIREL_TEXT("Messages",
                "The book was changed on disk since it was opened, and is opened again: ");

}  // namespace resources
