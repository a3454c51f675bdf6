#include "formats/PackagedBook.h"

#include <algorithm>

#include "codec/Decoders.h"
#include "formats/ChapterHeader.h"
#include "formats/ChapterReader.h"
#include "formats/LzssParameters.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "resources/ShowMessage.h"

namespace formats {
namespace {

bool Discard(input::BookInput& doc, PackageState& package) {
    package.chapterTable.Clear();
    doc.FreeText();
    return false;
}

bool Refuse(input::BookInput& doc, PackageState& package, int stringId,
            platform::MessageIcon icon) {
    Discard(doc, package);
    resources::ShowMessage(stringId, icon);
    return false;
}

// A request for an entry the table lacks, or for one that is not a chapter, goes to chapter 0.
const ChapterEntry* ChosenEntry(const ChapterTable& table, std::uint32_t& index) {
    const ChapterEntry* entry = table.Entry(index);
    if (!entry || entry->kind() != kKindChapter) index = 0;
    return table.Entry(index);
}

bool ReadHeader(input::BookInput& doc, const ChapterEntry& entry, ChapterHeader& header) {
    return doc.Seek(entry.offset(), input::kFromBegin) == entry.offset() &&
           doc.Read(header.bytes.data(), ChapterHeader::kBytes) == ChapterHeader::kBytes;
}

// The bytes of text the header claims, held to what the compressed bytes can expand to, so
// that no claim makes the reader allocate more than the file can fill.
std::uint32_t ClaimedTextBytes(const ChapterHeader& header, std::uint64_t compressedBytes) {
    if (header.byteLength() <= 0) return 0;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(
        static_cast<std::uint32_t>(header.byteLength()), compressedBytes * lzss::kMostExpansion));
}

// A chapter's encoding is a setting the reader keeps using after this book; one it does
// not know is not taken.
void TakeEncoding(const ChapterHeader& header, std::uint32_t& encode) {
    if (header.encoding() <= codec::kUtf8) encode = header.encoding();
}

// The whole text: a stream that expands to less than the header claims leaves the rest of
// the text 0 units rather than whatever the memory held.
ChapterLoad ExpandInto(input::BookInput& doc, const ChapterEntry& entry,
                       const ChapterHeader& header) {
    const std::uint64_t compressed = entry.size() - ChapterHeader::kBytes;
    const std::uint32_t length = ClaimedTextBytes(header, compressed) / 2;
    doc.FreeText();
    if (!doc.AllocateText(
            std::max<std::uint64_t>(std::uint64_t{length} + 1, input::kMinTextCapacity))) {
        resources::ShowMessage(resources::kStrNotEnoughMemory, platform::MessageIcon::None);
        return ChapterLoad::kNoMemory;
    }
    char16_t* text = doc.BookText.get();
    const std::uint64_t written =
        ChapterReader(doc).Decompress(text, 2 * std::uint64_t{length}, compressed);
    std::fill(text + (written + 1) / 2, text + length, u'\0');
    text[length] = 0;
    doc.textLength = length;
    return ChapterLoad::kLoaded;
}

}  // namespace

ChapterLoad LoadChapter(input::BookInput& doc, PackageState& package, std::uint32_t index,
                        std::uint32_t& encode) {
    const ChapterEntry* entry = ChosenEntry(package.chapterTable, index);
    if (!doc.isOpen || !entry) return ChapterLoad::kBroken;
    if (!entry->openable()) return ChapterLoad::kNotOpenable;
    if (entry->size() < ChapterHeader::kBytes || !package.chapterTable.HoldsData(*entry))
        return ChapterLoad::kBroken;
    ChapterHeader header;
    if (!ReadHeader(doc, *entry, header)) return ChapterLoad::kBroken;
    const ChapterLoad loaded = ExpandInto(doc, *entry, header);
    if (loaded != ChapterLoad::kLoaded) return loaded;
    TakeEncoding(header, encode);
    package.currentChapter = index;
    return loaded;
}

bool LoadPackage(input::BookInput& doc, PackageState& package, std::uint64_t size,
                 std::uint32_t& encode) {
    doc.FreeText();
    switch (package.chapterTable.Read(doc, size)) {
        case TableRead::kNotPackaged:
            return Refuse(doc, package, resources::kStrNotQuirelFile, platform::MessageIcon::Error);
        case TableRead::kNoMemory:
            return Refuse(doc, package, resources::kStrNotEnoughMemory, platform::MessageIcon::None);
        case TableRead::kRead: break;
    }
    switch (LoadChapter(doc, package, package.currentChapter, encode)) {
        case ChapterLoad::kLoaded: return true;
        case ChapterLoad::kBroken:
            return Refuse(doc, package, resources::kStrNotQuirelFile, platform::MessageIcon::Error);
        case ChapterLoad::kNotOpenable:
        case ChapterLoad::kNoMemory: break;
    }
    return Discard(doc, package);
}

}  // namespace formats
