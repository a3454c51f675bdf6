#pragma once
// What bookmark, highlight and note records share: a 15-unit name in their first 32 bytes
// and a 16-bit chapter at offset 32 (offsets 34..35 are unused).

#include <cstdint>
#include <string>
#include <string_view>

#include "annotations/ByteRecord.h"
#include "annotations/NameField.h"

namespace annotations {

template <std::size_t N>
struct NamedRecord : ByteRecord<N> {
    static constexpr std::size_t kChapterAt = 32;

    std::u16string name() const { return ReadNameField(this->bytes.data()); }
    void SetName(std::u16string_view name) { WriteNameField(this->bytes.data(), name); }
    // The stored 16 bits, as the reader compares them; a chapter past 65535 does not fit.
    std::uint16_t chapter() const { return this->U16(kChapterAt); }
    void SetChapter(std::uint32_t chapter) {
        this->SetU16(kChapterAt, static_cast<std::uint16_t>(chapter));
    }
};

}  // namespace annotations
