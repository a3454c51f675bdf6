#include "formats/ChapterBookText.h"

#include <algorithm>
#include <string>

#include "formats/ChapterBook.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"

namespace formats {

bool LoadBookChapter(input::BookInput& doc, PackageState& package, std::uint32_t index) {
    if (!package.chapterBook || !doc.isOpen) return false;
    if (index >= package.chapterBook->ChapterCount()) index = 0;
    std::u16string text;
    package.chapterBook->ChapterText(index, text);
    // Offsets are 32-bit and the final 0 needs its unit.
    if (text.size() >= input::kMaxBookBytes / 2) text.resize(input::kMaxBookBytes / 2 - 1);
    // Freed before the new buffer is allocated, so the two are never held together. If allocation
    // fails, currentChapter still names the earlier chapter.
    doc.FreeText();
    if (!doc.AllocateText(std::max<std::uint64_t>(text.size() + 1, input::kMinTextCapacity))) {
        resources::ShowMessage(resources::kStrNotEnoughMemory, platform::MessageIcon::None);
        return false;
    }
    std::copy(text.begin(), text.end(), doc.BookText.get());
    doc.textLength = static_cast<std::uint32_t>(text.size());
    doc.BookText[doc.textLength] = 0;
    package.currentChapter = index;
    return true;
}

bool StartChapterBook(input::BookInput& doc, PackageState& package, std::shared_ptr<ChapterBook> book) {
    package.chapterBook = std::move(book);
    package.styledText = package.styleCodes;
    if (LoadBookChapter(doc, package, package.currentChapter)) return true;
    package.chapterBook.reset();
    return false;
}

bool RefuseChapterBook(input::BookInput& doc, PackageState& package, int stringId) {
    package.chapterBook.reset();
    doc.FreeText();
    resources::ShowMessage(stringId, platform::MessageIcon::Error);
    return false;
}

}  // namespace formats
