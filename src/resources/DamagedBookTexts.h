#pragma once
// Texts that tell the user that a book is damaged, how much of it could be read, or that
// it changed under the reader.

#include <string_view>

namespace resources {

// Followed by the records read, " of ", the records listed and kDamagedBookRecordsEnd.
inline constexpr std::string_view kDamagedBookRecords = "This book is damaged: ";
inline constexpr std::string_view kDamagedBookRecordsEnd = " text records could be read.";

// Followed by the book's path.
inline constexpr std::string_view kBookChangedOnDisk =
    "The book was changed on disk since it was opened, and is opened again: ";

}  // namespace resources
