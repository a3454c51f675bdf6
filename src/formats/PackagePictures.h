#pragma once
// The pictures of the open packaged book: the room layout reserves for each and where its
// image lies in the file. Answers for the document's current book, so that one catalog can
// serve the whole run; a chapter book answers for its own pictures (which lie in no span of
// the file), a book of any other format has none.

#include <cstdint>
#include <optional>

#include "formats/PackageState.h"
#include "layout/PictureCatalog.h"

namespace formats {

// Where a picture's image file lies in the book file, in bytes.
struct PictureSpan {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

class PackagePictures : public layout::PictureCatalog {
public:
    // `doc` is borrowed and must outlive the catalog.
    explicit PackagePictures(const PackageState& doc) : doc_(doc) {}

    // The entry's width and height; a negative one counts as 0, which makes the picture an
    // invisible control.
    layout::PictureSize SizeOf(std::uint32_t entry) const override;
    // None for an entry the book lacks or whose data does not lie inside the file.
    std::optional<PictureSpan> SpanOf(std::uint32_t entry) const;

private:
    const ChapterEntry* Picture(std::uint32_t entry) const;

    const PackageState& doc_;
};

}  // namespace formats
