/*
 * Converts registry values between numbers or UTF-8 text and the raw bytes a RegValue holds, least
 * significant byte first whatever the host's own byte order.
 */
#include "platform/Registry.h"

#include "platform/Utf.h"

namespace platform {

RegValue RegValue::Dword(std::uint32_t value) {
    RegValue v;
    v.type = RegType::Dword;
    for (int i = 0; i < 4; ++i) v.bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return v;
}

RegValue RegValue::String(std::string_view utf8) {
    RegValue v;
    v.type = RegType::String;
    for (char16_t unit : Utf8ToUtf16(utf8)) {
        v.bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        v.bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    // Even an empty text gets this NUL unit, so its value is 2 bytes long, not 0.
    v.bytes.push_back(0);
    v.bytes.push_back(0);
    return v;
}

std::string RegValue::AsString() const {
    std::u16string units;
    // An odd last byte is ignored: the bytes 41 00 42 give "A".
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0) break;
        units.push_back(unit);
    }
    return Utf16ToUtf8(units);
}

std::uint32_t RegValue::AsDword() const {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}

}  // namespace platform
