#include "formats/MobiLoader.h"

#include <memory>
#include <string>

#include "formats/ChapterBookText.h"
#include "formats/EpubBook.h"
#include "formats/MobiFile.h"
#include "formats/MobiPackage.h"
#include "formats/WholeBook.h"
#include "resources/StringTable.h"

namespace formats {
namespace {

// Larger files are no book of text and pictures.
constexpr std::uint64_t kLargestMobi = 512u << 20;
constexpr std::size_t kMobiTypeBytes = 68;

int RefusalOf(MobiOpen opened) {
    return opened == MobiOpen::kProtected ? resources::kStrBookProtected : resources::kStrNotMobiBook;
}

}  // namespace

bool IsMobiFile(input::BookInput& doc) {
    std::uint8_t head[kMobiTypeBytes] = {};
    const bool atStart = doc.Seek(0, input::kFromBegin) == 0;
    const std::size_t got = atStart ? doc.Read(head, sizeof head) : 0;
    doc.Seek(0, input::kFromBegin);
    // Only the bytes really read are passed on, so a file shorter than 68 bytes is judged by its
    // true length.
    return IsMobiDatabase({head, got});
}

bool LoadMobi(input::BookInput& doc, PackageState& package, std::uint64_t size) {
    package.chapterBook.reset();
    package.chapterTable.Clear();
    MobiFile file;
    const std::string bytes = ReadWholeBook(doc, size, kLargestMobi);
    const MobiOpen opened =
        ReadMobiFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, file);
    if (opened != MobiOpen::kOpened) return RefuseChapterBook(doc, package, RefusalOf(opened));
    MarkupSource source = MobiPackage(file);
    std::unique_ptr<EpubBook> book;
    if (EpubBook::OpenPackage(std::move(source.members), std::move(source.package),
                              ContentOptions{package.rubyReadings, {}}, book) != EpubOpen::kOpened)
        return RefuseChapterBook(doc, package, resources::kStrNotMobiBook);
    return StartChapterBook(doc, package, std::move(book));
}

}  // namespace formats
