#pragma once
// Texts that tell the user that a book is damaged and how much of it could be read.

#include <string_view>

namespace resources {

// Followed by the records read, " of ", the records listed and kDamagedBookRecordsEnd.
inline constexpr std::string_view kDamagedBookRecords = "This book is damaged: ";
inline constexpr std::string_view kDamagedBookRecordsEnd = " text records could be read.";

}  // namespace resources
