/*
 * Keeps the newest entry at the front of the vector: pushing and popping work there, while loading
 * appends older entries at the back.
 */
#include "navigation/LinkHistory.h"

namespace navigation {

void LinkHistory::PushRecord(const annotations::LinkRecord& entry) {
    if (capacity_ == 0) return;
    // Cutting to one below the capacity makes room: at capacity 3, the two newest stay.
    if (entries_.size() >= capacity_) entries_.resize(capacity_ - 1);
    entries_.insert(entries_.begin(), entry);
}

void LinkHistory::Push(std::uint32_t position, std::uint32_t chapter) {
    PushRecord(annotations::LinkRecord::Make(chapter, position));
}

std::optional<annotations::LinkRecord> LinkHistory::Pop() {
    if (entries_.empty()) return std::nullopt;
    lastPopped_ = entries_.front();
    entries_.erase(entries_.begin());
    return lastPopped_;
}

void LinkHistory::RePush() { PushRecord(lastPopped_); }

void LinkHistory::Append(const annotations::LinkRecord& entry) {
    if (entries_.size() < capacity_) entries_.push_back(entry);
}

}  // namespace navigation
