#pragma once
// One highlight as stored in stream 1: excerpt (32 bytes), chapter (int16 at 32), start
// (uint32 at 36) and end (uint32 at 40), BookText offsets of [start, end).

#include <cstdint>
#include <string_view>

#include "annotations/NamedRecord.h"

namespace annotations {

struct HilightRecord : NamedRecord<44> {
    static constexpr std::size_t kStartAt = 36;
    static constexpr std::size_t kEndAt = 40;

    static HilightRecord Make(std::u16string_view excerpt, std::uint32_t chapter,
                              std::uint32_t start, std::uint32_t end) {
        HilightRecord record;
        record.SetName(excerpt);
        record.SetChapter(chapter);
        record.SetStart(start);
        record.SetEnd(end);
        return record;
    }

    std::uint32_t start() const { return U32(kStartAt); }
    std::uint32_t end() const { return U32(kEndAt); }
    void SetStart(std::uint32_t start) { SetU32(kStartAt, start); }
    void SetEnd(std::uint32_t end) { SetU32(kEndAt, end); }
};

}  // namespace annotations
