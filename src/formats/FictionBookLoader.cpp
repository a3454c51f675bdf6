#include "formats/FictionBookLoader.h"

#include <memory>
#include <string>

#include "formats/ChapterBookText.h"
#include "formats/EpubBook.h"
#include "formats/FictionBook.h"
#include "formats/WholeBook.h"
#include "resources/StringTable.h"

namespace formats {
namespace {

// A novel with its pictures in base64 is far smaller.
constexpr std::uint64_t kLargestFictionBook = 256u << 20;

}  // namespace

bool LoadFictionBook(input::BookInput& doc, PackageState& package, std::uint64_t size) {
    package.chapterBook.reset();
    package.chapterTable.Clear();
    MarkupSource source;
    std::unique_ptr<EpubBook> book;
    if (!ReadFictionBook(ReadWholeBook(doc, size, kLargestFictionBook), source) ||
        EpubBook::OpenPackage(std::move(source.members), std::move(source.package),
                              ContentOptions{package.rubyReadings, {}}, book) != EpubOpen::kOpened)
        return RefuseChapterBook(doc, package, resources::kStrNotFictionBook);
    return StartChapterBook(doc, package, std::move(book));
}

}  // namespace formats
