#include "formats/EpubArchive.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "formats/EpubPath.h"

namespace formats {
namespace {

// A directory of more entries than this is not read further: no book has them.
constexpr std::uint64_t kMostMembers = 100000;

}  // namespace

bool EpubArchive::Open(const std::string& path) {
    auto members = std::make_shared<MemberTable>();
    members_ = members;
    if (!zip_.Open(path)) return false;
    archive::ZipEntryInfo info;
    Member member;
    std::vector<std::pair<std::string, Member>> otherwiseWritten;
    bool more = zip_.GoToFirst();
    // The first entry of a name is the one a search of the directory would find.
    for (std::uint64_t n = 0; more && n < kMostMembers; ++n) {
        if (zip_.CurrentEntry(info) && zip_.CurrentPlace(member.place)) {
            member.size = info.uncompressedSize;
            const std::optional<std::string> path = NormalizedPath(info.storedName);
            if (path && !path->empty() && *path != info.storedName) otherwiseWritten.emplace_back(*path, member);
            members->emplace(std::move(info.storedName), member);
        }
        more = zip_.GoToNext();
    }
    // A name as stored wins over the same path written otherwise.
    for (auto& [path, written] : otherwiseWritten) members->emplace(std::move(path), written);
    return true;
}

bool EpubArchive::GoTo(const std::string& member) {
    const auto found = members_->find(member);
    return found != members_->end() && zip_.GoToPlace(found->second.place);
}

std::unique_ptr<BookMembers> EpubArchive::Another() const {
    auto other = std::make_unique<EpubArchive>();
    if (!other->zip_.Open(zip_.path())) return nullptr;
    other->members_ = members_;
    return other;
}

std::uint64_t EpubArchive::SizeOf(const std::string& member) const {
    const auto found = members_->find(member);
    return found == members_->end() ? 0 : found->second.size;
}

MemberRead EpubArchive::Read(const std::string& member, std::size_t limit, std::string& bytes) {
    bytes.clear();
    archive::ZipEntryInfo info;
    if (!GoTo(member) || !zip_.CurrentEntry(info)) return MemberRead::kMissing;
    if (info.uncompressedSize > limit) return MemberRead::kTooLarge;
    bool overLimit = false;
    const bool whole = zip_.ReadCurrent([&](const std::uint8_t* chunk, std::size_t count) {
        if (bytes.size() + count > limit) return !(overLimit = true);
        bytes.append(reinterpret_cast<const char*>(chunk), count);
        return true;
    });
    if (overLimit) {
        bytes.clear();
        return MemberRead::kTooLarge;
    }
    return whole ? MemberRead::kRead : MemberRead::kBroken;
}

MemberRead EpubArchive::ReadStart(const std::string& member, std::size_t count, std::string& bytes) {
    bytes.clear();
    if (!GoTo(member)) return MemberRead::kMissing;
    zip_.ReadCurrent([&](const std::uint8_t* chunk, std::size_t size) {
        bytes.append(reinterpret_cast<const char*>(chunk), std::min(size, count - bytes.size()));
        return bytes.size() < count;
    });
    return bytes.empty() ? MemberRead::kBroken : MemberRead::kRead;
}

}  // namespace formats
