/*
 * Converts names between UTF-16 strings and their fixed field in a record. Writing cuts the name
 * first, so what is stored fits the field with its terminator.
 */
#include "annotations/NameField.h"

#include <algorithm>

#include "annotations/ByteRecord.h"

namespace annotations {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

std::u16string CutName(std::u16string_view name) {
    // Without a 0 unit, find gives npos and the minimum is 15.
    name = name.substr(0, std::min(name.find(u'\0'), kMaxNameUnits));
    // A pair cut in two would leave half a character at the end.
    if (name.size() == kMaxNameUnits && IsHighSurrogate(name.back())) name.remove_suffix(1);
    return std::u16string(name);
}

void WriteNameField(std::uint8_t* field, std::u16string_view name) {
    std::fill(field, field + kNameFieldBytes, std::uint8_t{0});
    std::u16string cut = CutName(name);
    // Fifteen units fill bytes 0..29 at most, so the zeros at 30..31 remain as terminator.
    for (std::size_t i = 0; i < cut.size(); ++i) PutLe16(field + 2 * i, cut[i]);
}

std::u16string ReadNameField(const std::uint8_t* field) {
    std::u16string name;
    for (std::size_t at = 0; at < kNameFieldBytes; at += 2) {
        char16_t unit = GetLe16(field + at);
        if (unit == 0) break;
        name += unit;
    }
    return name;
}

}  // namespace annotations
