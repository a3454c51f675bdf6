/*
 * Frees and allocates the book's text buffer, reporting failure by return value.
 */
#include "input/BookInput.h"

#include <new>

namespace input {

void BookInput::FreeText() {
    BookText.reset();
    textLength = 0;
    textCapacity = 0;
}

bool BookInput::AllocateText(std::uint64_t capacity) {
    // Within this limit the 32-bit cast below loses nothing.
    if (capacity > kMaxBookBytes) return false;
    BookText.reset(new (std::nothrow) char16_t[capacity]);
    if (!BookText) return false;
    textCapacity = static_cast<std::uint32_t>(capacity);
    return true;
}

}  // namespace input
