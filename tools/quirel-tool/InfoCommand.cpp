// quirel-tool info: what the reader makes of a book.

#include <cstdio>
#include <string>
#include <vector>

#include "BookLoading.h"
#include "ToolCommand.h"
#include "book/BookPath.h"
#include "formats/BookInfo.h"
#include "formats/ChapterBook.h"
#include "platform/Utf.h"
#include "resources/StringTable.h"
#include "settings/ReaderSettings.h"

namespace tool {
namespace {

// A value past the end of the list is still printed, as a number: if the list held six names, 7
// would give "Encode 7".
std::string EncodingName(std::uint32_t encode) {
    std::vector<std::string> names = resources::LoadStringList(resources::kStrEncodings);
    if (encode < names.size()) return names[encode];
    return "Encode " + std::to_string(encode);
}

// The table's size, the chapter in BookText and the information fields that are set.
void PrintPackage(book::CBookDoc& doc) {
    if (doc.chapterBook)
        std::printf("chapters: %u\nchapter: %u\npages: %s\n", doc.chapterBook->ChapterCount(), doc.currentChapter,
                    doc.chapterBook->PageProgression() == layout::PageProgression::RightToLeft ? "right to left"
                                                                                              : "left to right");
    else
        std::printf("entries: %u\nchapter: %u\n", doc.chapterTable.count(), doc.currentChapter);
    const formats::BookInfoValues values = formats::LoadBookInfo(doc, doc);
    for (std::size_t field = 0; field < values.size(); ++field) {
        if (values[field].empty()) continue;
        const std::string_view label = resources::LoadString(resources::kBookInfoLabels[field]);
        std::printf("%.*s: %s\n", static_cast<int>(label.size()), label.data(),
                    platform::Utf16ToUtf8(values[field]).c_str());
    }
}

}  // namespace

int RunInfo(std::span<const std::string_view> args) {
    BookArguments parsed;
    ToolBook book;
    if (int code = ParseAndLoad(args, false, parsed, book); code != kExitOk) return code;
    book::CBookDoc& doc = book.session.document();
    std::printf("format: %.*s\ntitle: %s\nencoding: %s\nunits: %u\n",
                static_cast<int>(doc.formatName.size()), doc.formatName.data(), doc.title.c_str(),
                (doc.chapterBook ? doc.chapterBook->TextEncoding() : EncodingName(book.options.Encode)).c_str(),
                doc.textLength);
    if (doc.isPackaged) PrintPackage(doc);
    return kExitOk;
}

}  // namespace tool
