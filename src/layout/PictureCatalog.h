#pragma once
// The sizes of a book's inline pictures, by entry number, as the layout reserves room for
// them. Books without pictures have no catalog.

#include <cstdint>

namespace layout {

struct PictureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class PictureCatalog {
public:
    virtual ~PictureCatalog() = default;
    // {0, 0} for an entry the book does not have.
    virtual PictureSize SizeOf(std::uint32_t entry) const = 0;
};

}  // namespace layout
