#include "formats/EpubLoader.h"

#include <memory>

#include "formats/ChapterBookText.h"
#include "formats/EpubBook.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"

namespace formats {

bool LoadEpub(input::BookInput& doc, PackageState& package, std::uint64_t) {
    package.chapterBook.reset();
    package.chapterTable.Clear();
    std::unique_ptr<EpubBook> book;
    switch (EpubBook::Open(doc.filePath, ContentOptions{package.rubyReadings, {}}, book)) {
        case EpubOpen::kOpened: break;
        case EpubOpen::kNotEpub: return RefuseChapterBook(doc, package, resources::kStrNotEpubBook);
        case EpubOpen::kProtected: return RefuseChapterBook(doc, package, resources::kStrBookProtected);
        case EpubOpen::kNoChapters: return RefuseChapterBook(doc, package, resources::kStrNoChapters);
    }
    return StartChapterBook(doc, package, std::move(book));
}

}  // namespace formats
