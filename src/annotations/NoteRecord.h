#pragma once
// One note as stored in stream 2: title (32 bytes), chapter (int16 at 32), position
// (uint32 at 36, the start of the page it was added on) and the id of the stream that
// holds its content (int32 at 40, 10 or more).

#include <cstdint>
#include <string_view>

#include "annotations/NamedRecord.h"

namespace annotations {

inline constexpr std::int32_t kFirstNoteStream = 10;

struct NoteRecord : NamedRecord<44> {
    static constexpr std::size_t kPositionAt = 36;
    static constexpr std::size_t kStreamAt = 40;

    static NoteRecord Make(std::u16string_view title, std::uint32_t chapter,
                           std::uint32_t position, std::int32_t streamId) {
        NoteRecord record;
        record.SetName(title);
        record.SetChapter(chapter);
        record.SetPosition(position);
        record.SetStreamId(streamId);
        return record;
    }

    std::uint32_t position() const { return U32(kPositionAt); }
    std::int32_t streamId() const { return I32(kStreamAt); }
    void SetPosition(std::uint32_t position) { SetU32(kPositionAt, position); }
    void SetStreamId(std::int32_t id) { SetU32(kStreamAt, static_cast<std::uint32_t>(id)); }
};

}  // namespace annotations
