#pragma once
// One link-history entry as stored in stream 3: chapter (int16 at 0; offsets 2..3 unused)
// and position (int32 at 4, the start of the page that was on screen).

#include <cstddef>
#include <cstdint>

#include "annotations/ByteRecord.h"

namespace annotations {

// The link history keeps at most this many entries; a longer stored history keeps its
// most recent ones.
inline constexpr std::size_t kLinkHistoryCapacity = 100;

struct LinkRecord : ByteRecord<8> {
    static constexpr std::size_t kPositionAt = 4;

    static LinkRecord Make(std::uint32_t chapter, std::uint32_t position) {
        LinkRecord record;
        record.SetChapter(chapter);
        record.SetPosition(position);
        return record;
    }

    std::uint16_t chapter() const { return U16(0); }
    std::uint32_t position() const { return U32(kPositionAt); }
    void SetChapter(std::uint32_t chapter) { SetU16(0, static_cast<std::uint16_t>(chapter)); }
    void SetPosition(std::uint32_t position) { SetU32(kPositionAt, position); }
};

}  // namespace annotations
