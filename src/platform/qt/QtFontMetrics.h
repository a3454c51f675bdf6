#pragma once
// Text measures from Qt's fonts, in logical pixels. Needs a QGuiApplication.

#include <QFont>
#include <QFontMetrics>
#include <optional>

#include "platform/FontMetrics.h"

namespace platform::qt {

class QtFontMetrics : public FontMetrics {
public:
    Size TextExtent(const FontChoice& font, std::u16string_view text) override;

private:
    // Layout measures hundreds of strings in one font in a row.
    FontChoice lastSpec_;
    std::optional<QFontMetrics> metrics_;
};

}  // namespace platform::qt
