#pragma once
// The 44 bytes at file offset 16 of an annotation store: the reading state of the book
// when it was closed and the record counts of the list streams.

#include <cstdint>

#include "annotations/ByteRecord.h"

namespace annotations {

inline constexpr std::int16_t kStoreVersion = 20;

struct StoreHeader : ByteRecord<44> {
    enum Field : std::size_t {
        kVersionAt = 0,  // int16; offsets 2..3 are kept as they were read
        kPositionAt = 4,
        kEncodeAt = 8,
        kJustifyAt = 12,
        kSpareAt = 16,
        kDisplayAt = 20,
        kBookmarkCountAt = 24,
        kHilightCountAt = 28,
        kNoteCountAt = 32,
        kChapterAt = 36,
        kLinkCountAt = 40,
    };

    std::int16_t version() const { return I16(kVersionAt); }
    std::int32_t Get(Field field) const { return I32(field); }
    void SetVersion(std::int16_t version) {
        SetU16(kVersionAt, static_cast<std::uint16_t>(version));
    }
    void Set(Field field, std::int32_t value) {
        SetU32(field, static_cast<std::uint32_t>(value));
    }
};

}  // namespace annotations
