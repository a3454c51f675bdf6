/*
 * Serves a book's members from strings in a map, looked up by exact name; reads copy the bytes
 * out.
 */
#include "formats/BookMembers.h"

#include <algorithm>

namespace formats {

std::uint64_t MemoryMembers::SizeOf(const std::string& member) const {
    const auto found = members_.find(member);
    return found == members_.end() ? 0 : found->second.size();
}

MemberRead MemoryMembers::Read(const std::string& member, std::size_t limit, std::string& bytes) {
    // Cleared first, so a failed read leaves nothing from an earlier one.
    bytes.clear();
    const auto found = members_.find(member);
    if (found == members_.end()) return MemberRead::kMissing;
    if (found->second.size() > limit) return MemberRead::kTooLarge;
    bytes = found->second;
    return MemberRead::kRead;
}

MemberRead MemoryMembers::ReadStart(const std::string& member, std::size_t count, std::string& bytes) {
    bytes.clear();
    const auto found = members_.find(member);
    if (found == members_.end()) return MemberRead::kMissing;
    // A count past the end is no error: 100 bytes asked of 30 give 30.
    bytes.assign(found->second, 0, std::min(count, found->second.size()));
    return MemberRead::kRead;
}

}  // namespace formats
