#include "formats/EpubLoader.h"

#include <memory>

#include "formats/ChapterBookText.h"
#include "formats/EpubBook.h"
#include "platform/Services.h"
#include "platform/Utf.h"
#include "resources/StringTable.h"
#include "settings/ReaderSettings.h"

namespace formats {
namespace {

bool Refuse(book::CBookDoc& doc, int stringId) {
    doc.chapterBook.reset();
    doc.FreeText();
    platform::ShowMessage(stringId, platform::MessageIcon::Error);
    return false;
}

}  // namespace

bool LoadEpub(book::CBookDoc& doc, std::uint64_t) {
    doc.chapterBook.reset();
    doc.chapterTable.Clear();
    const ContentOptions options{settings::ReaderSettings::Instance().RubyText != 0};
    std::unique_ptr<EpubBook> book;
    switch (EpubBook::Open(doc.filePath, options, book)) {
        case EpubOpen::kOpened: break;
        case EpubOpen::kNotEpub: return Refuse(doc, resources::kStrNotEpubBook);
        case EpubOpen::kProtected: return Refuse(doc, resources::kStrBookProtected);
        case EpubOpen::kNoChapters: return Refuse(doc, resources::kStrNoChapters);
    }
    const std::u16string title = book->Info()[0];
    if (!title.empty()) doc.title = platform::Utf16ToUtf8(title);
    doc.chapterBook = std::move(book);
    if (LoadBookChapter(doc, doc.currentChapter)) return true;
    doc.chapterBook.reset();
    return false;
}

}  // namespace formats
