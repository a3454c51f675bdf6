#include "formats/ChapterBookText.h"

#include <algorithm>
#include <string>

#include "formats/ChapterBook.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

namespace formats {

bool LoadBookChapter(book::CBookDoc& doc, std::uint32_t index) {
    if (!doc.chapterBook || !doc.isOpen) return false;
    if (index >= doc.chapterBook->ChapterCount()) index = 0;
    std::u16string text;
    doc.chapterBook->ChapterText(index, text);
    // Offsets are 32-bit and the final 0 needs its unit.
    if (text.size() >= book::kMaxBookBytes / 2) text.resize(book::kMaxBookBytes / 2 - 1);
    doc.FreeText();
    if (!doc.AllocateText(std::max<std::uint64_t>(text.size() + 1, book::kMinTextCapacity))) {
        platform::ShowMessage(resources::kStrNotEnoughMemory, platform::MessageIcon::None);
        return false;
    }
    std::copy(text.begin(), text.end(), doc.BookText.get());
    doc.textLength = static_cast<std::uint32_t>(text.size());
    doc.BookText[doc.textLength] = 0;
    doc.currentChapter = index;
    return true;
}

}  // namespace formats
