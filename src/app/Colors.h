#pragma once
// Colours are kept as 0x00BBGGRR values, as the settings store them.

#include <QColor>
#include <cstdint>

namespace app {

inline QColor FromColorRef(std::uint32_t ref) {
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                  static_cast<int>((ref >> 16) & 0xFF));
}

}  // namespace app
