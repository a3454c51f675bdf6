/*
 * Works out the encoding of an archive's unflagged names by feeding those it can read to one
 * detector. Entries that are unreadable or flagged UTF-8 are not fed but still stepped past, and
 * the walk moves the archive's current entry.
 */
#include "archive/ZipNameEncoding.h"

#include "archive/ZipArchive.h"
#include "codec/EncodingDetector.h"

namespace archive {

std::optional<std::uint32_t> DetectZipNameEncode(ZipArchive& archive) {
    const std::uint64_t count = archive.EntryCount();
    if (count == 0 || !archive.GoToFirst()) return std::nullopt;
    codec::EncodingDetector detector;
    // Keeps a name that ends in a lone lead byte from pairing with the next name's first byte.
    static constexpr std::uint8_t kBetweenNames = '\n';
    for (std::uint64_t i = 0; i < count; ++i) {
        ZipEntryInfo info;
        if (archive.CurrentEntry(info) && !info.utf8Name) {
            detector.Feed(reinterpret_cast<const std::uint8_t*>(info.storedName.data()), info.storedName.size());
            detector.Feed(&kBetweenNames, 1);
        }
        // The count is the archive's claim: the walk ends at the first entry not there.
        if (i + 1 < count && !archive.GoToNext()) break;
    }
    const codec::Detection found = detector.Finish();
    if (!found.confident) return std::nullopt;
    return found.encode;
}

}  // namespace archive
