#include "session/WholeBookText.h"

#include <algorithm>

#include "layout/InlineCodes.h"

namespace session {

annotations::Place WholeBookText::PlaceOf(std::uint32_t offset) const {
    // With starts 0, 5 and 9, offset 5 finds 9, so it is place 0 of chapter 1.
    const auto after = std::upper_bound(chapterStarts.begin(), chapterStarts.end(), offset);
    if (after == chapterStarts.begin()) return {0, offset};
    const auto chapter = static_cast<std::uint32_t>(after - chapterStarts.begin() - 1);
    return {chapter, offset - chapterStarts[chapter]};
}

WholeBookText JoinChapters(formats::ChapterBook& book) {
    constexpr std::size_t kMostUnits = 0x7FFFFFFF;
    WholeBookText joined;
    std::u16string converted;
    for (std::uint32_t i = 0; i < book.ChapterCount(); ++i) {
        const std::u16string* kept = book.KeptText(i);
        if (!kept) book.ChapterText(i, converted);
        const std::u16string& chapter = kept ? *kept : converted;
        if (joined.units.size() + chapter.size() + 1 > kMostUnits) break;
        joined.chapterStarts.push_back(static_cast<std::uint32_t>(joined.units.size()));
        joined.units += chapter;
        joined.units.push_back(layout::kCarriageReturn);
    }
    return joined;
}

}  // namespace session
