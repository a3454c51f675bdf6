/*
 * Answers size and file position queries for a book's pictures from its chapter table, except that
 * sizes come from the chapter book when one is open.
 */
#include "formats/PackagePictures.h"

#include <algorithm>

#include "formats/ChapterBook.h"

namespace formats {

layout::PictureSize PackagePictures::SizeOf(std::uint32_t entry) const {
    if (doc_.chapterBook) return doc_.chapterBook->SizeOf(entry);
    const ChapterEntry* picture = Picture(entry);
    if (!picture) return {};
    return {std::max<std::int32_t>(picture->width(), 0),
            std::max<std::int32_t>(picture->height(), 0)};
}

std::optional<PictureSpan> PackagePictures::SpanOf(std::uint32_t entry) const {
    const ChapterEntry* picture = Picture(entry);
    if (!picture || !doc_.chapterTable.HoldsData(*picture)) return std::nullopt;
    return PictureSpan{picture->offset(), picture->size()};
}

// Null while a chapter book is open, so SpanOf then gives nothing and the table is not consulted.
const ChapterEntry* PackagePictures::Picture(std::uint32_t entry) const {
    return doc_.isPackaged && !doc_.chapterBook ? doc_.chapterTable.Entry(entry) : nullptr;
}

}  // namespace formats
