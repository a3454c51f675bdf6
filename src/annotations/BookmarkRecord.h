#pragma once
// One bookmark as stored in stream 0: name (32 bytes), chapter (int16 at 32), position
// (int32 at 36, a BookText offset in that chapter).

#include <cstdint>
#include <string_view>

#include "annotations/NamedRecord.h"

namespace annotations {

struct BookmarkRecord : NamedRecord<40> {
    static constexpr std::size_t kPositionAt = 36;

    static BookmarkRecord Make(std::u16string_view name, std::uint32_t chapter,
                               std::uint32_t position) {
        BookmarkRecord record;
        record.SetName(name);
        record.SetChapter(chapter);
        record.SetPosition(position);
        return record;
    }

    std::uint32_t position() const { return U32(kPositionAt); }
    void SetPosition(std::uint32_t position) { SetU32(kPositionAt, position); }
};

}  // namespace annotations
