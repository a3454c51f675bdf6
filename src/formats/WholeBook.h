#pragma once
// The whole open file, for the formats whose readers take a book from memory.

#include <cstdint>
#include <string>

#include "input/BookInput.h"

namespace formats {

// The file's `size` bytes from its start; empty when it is larger than `limit` or the
// memory cannot be had.
std::string ReadWholeBook(input::BookInput& doc, std::uint64_t size, std::uint64_t limit);

}  // namespace formats
