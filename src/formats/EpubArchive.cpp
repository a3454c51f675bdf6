/*
 * Lists the zip's directory once, in Open, and answers Has and SizeOf from that map. Reads go back
 * to the zip, where Locate must make the member current before its data is read.
 */
#include "formats/EpubArchive.h"

#include <algorithm>

namespace formats {
namespace {

// A directory of more entries than this is not read further: no book has them.
constexpr std::uint64_t kMostMembers = 100000;

}  // namespace

bool EpubArchive::Open(const std::string& path) {
    members_.clear();
    if (!zip_.Open(path)) return false;
    archive::ZipEntryInfo info;
    bool more = zip_.GoToFirst();
    for (std::uint64_t n = 0; more && n < kMostMembers; ++n) {
        // Of entries with the same name the map keeps the first size.
        if (zip_.CurrentEntry(info)) members_.emplace(info.storedName, info.uncompressedSize);
        more = zip_.GoToNext();
    }
    return true;
}

std::uint64_t EpubArchive::SizeOf(const std::string& member) const {
    const auto found = members_.find(member);
    return found == members_.end() ? 0 : found->second;
}

MemberRead EpubArchive::Read(const std::string& member, std::size_t limit, std::string& bytes) {
    bytes.clear();
    archive::ZipEntryInfo info;
    if (!Has(member) || !zip_.Locate(member) || !zip_.CurrentEntry(info)) return MemberRead::kMissing;
    if (info.uncompressedSize > limit) return MemberRead::kTooLarge;
    bool overLimit = false;
    const bool whole = zip_.ReadCurrent([&](const std::uint8_t* chunk, std::size_t count) {
        // Counted again while inflating, since the directory's size may be false. The flag tells
        // this stop from broken data.
        if (bytes.size() + count > limit) return !(overLimit = true);
        bytes.append(reinterpret_cast<const char*>(chunk), count);
        return true;
    });
    if (overLimit) {
        bytes.clear();
        return MemberRead::kTooLarge;
    }
    // A broken member leaves in `bytes` what arrived before the failure.
    return whole ? MemberRead::kRead : MemberRead::kBroken;
}

MemberRead EpubArchive::ReadStart(const std::string& member, std::size_t count, std::string& bytes) {
    bytes.clear();
    if (!Has(member) || !zip_.Locate(member)) return MemberRead::kMissing;
    zip_.ReadCurrent([&](const std::uint8_t* chunk, std::size_t size) {
        // The subtraction cannot go below zero: the read goes on only while fewer than `count`
        // bytes are held.
        bytes.append(reinterpret_cast<const char*>(chunk), std::min(size, count - bytes.size()));
        return bytes.size() < count;
    });
    // Stopping early is normal here, so ReadCurrent's result is not used; what counts is whether
    // bytes came.
    return bytes.empty() ? MemberRead::kBroken : MemberRead::kRead;
}

}  // namespace formats
