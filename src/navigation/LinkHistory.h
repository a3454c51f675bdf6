#pragma once
// The places a followed link came from: a bounded stack, most recent first, in the same
// entries as the side file keeps them. Return puts back the entry Last Link took.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "annotations/LinkRecord.h"

namespace navigation {

class LinkHistory {
public:
    explicit LinkHistory(std::size_t capacity = annotations::kLinkHistoryCapacity)
        : capacity_(capacity) {}

    // A full history drops its oldest entry first.
    void Push(std::uint32_t position, std::uint32_t chapter);
    // The most recent entry, which Return can put back; nothing on an empty history.
    std::optional<annotations::LinkRecord> Pop();
    void RePush();
    // For loading: the entry goes after the others; past the capacity it is dropped.
    void Append(const annotations::LinkRecord& entry);
    void Clear() { entries_.clear(); }

    std::size_t Count() const { return entries_.size(); }
    const std::vector<annotations::LinkRecord>& entries() const { return entries_; }

private:
    void PushRecord(const annotations::LinkRecord& entry);

    std::size_t capacity_;
    std::vector<annotations::LinkRecord> entries_;
    annotations::LinkRecord lastPopped_;
};

}  // namespace navigation
