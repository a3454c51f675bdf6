#pragma once
// A place in a book: a chapter (0 for books without chapters) and an offset in 16-bit
// units into that chapter's text, inline codes included.

#include <cstdint>

namespace annotations {

struct Place {
    std::uint32_t chapter = 0;
    std::uint32_t position = 0;

    bool operator==(const Place&) const = default;
};

}  // namespace annotations
