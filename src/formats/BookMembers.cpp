#include "formats/BookMembers.h"

#include <algorithm>

namespace formats {

void MemoryMembers::Put(const std::string& member, std::string bytes) {
    if (members_.use_count() > 1) members_ = std::make_shared<std::map<std::string, std::string>>(*members_);
    (*members_)[member] = std::move(bytes);
}

std::unique_ptr<BookMembers> MemoryMembers::Another() const {
    auto other = std::make_unique<MemoryMembers>();
    other->members_ = members_;
    return other;
}

std::uint64_t MemoryMembers::SizeOf(const std::string& member) const {
    const auto found = members_->find(member);
    return found == members_->end() ? 0 : found->second.size();
}

MemberRead MemoryMembers::Read(const std::string& member, std::size_t limit, std::string& bytes) {
    bytes.clear();
    const auto found = members_->find(member);
    if (found == members_->end()) return MemberRead::kMissing;
    if (found->second.size() > limit) return MemberRead::kTooLarge;
    bytes = found->second;
    return MemberRead::kRead;
}

MemberRead MemoryMembers::ReadStart(const std::string& member, std::size_t count, std::string& bytes) {
    bytes.clear();
    const auto found = members_->find(member);
    if (found == members_->end()) return MemberRead::kMissing;
    bytes.assign(found->second, 0, std::min(count, found->second.size()));
    return MemberRead::kRead;
}

}  // namespace formats
