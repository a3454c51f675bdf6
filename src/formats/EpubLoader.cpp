#include "formats/EpubLoader.h"

#include <memory>

#include "formats/ChapterBookText.h"
#include "formats/EpubBook.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"

namespace formats {
namespace {

bool Refuse(input::BookInput& doc, PackageState& package, int stringId) {
    package.chapterBook.reset();
    doc.FreeText();
    resources::ShowMessage(stringId, platform::MessageIcon::Error);
    return false;
}

}  // namespace

bool LoadEpub(input::BookInput& doc, PackageState& package, std::uint64_t) {
    package.chapterBook.reset();
    package.chapterTable.Clear();
    std::unique_ptr<EpubBook> book;
    switch (EpubBook::Open(doc.filePath, ContentOptions{package.rubyReadings}, book)) {
        case EpubOpen::kOpened: break;
        case EpubOpen::kNotEpub: return Refuse(doc, package, resources::kStrNotEpubBook);
        case EpubOpen::kProtected: return Refuse(doc, package, resources::kStrBookProtected);
        case EpubOpen::kNoChapters: return Refuse(doc, package, resources::kStrNoChapters);
    }
    package.chapterBook = std::move(book);
    if (LoadBookChapter(doc, package, package.currentChapter)) return true;
    package.chapterBook.reset();
    return false;
}

}  // namespace formats
