#pragma once
// The core's texts (UTF-8 resources, UTF-16 book text) as Qt strings.

#include <QString>
#include <string_view>

namespace ui {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QString FromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
