#include "formats/ComputedStyle.h"

#include <algorithm>
#include <cmath>

namespace formats {
namespace {

using namespace layout;

// The width a percentage of the containing block is taken of: a column of about 33 ems.
constexpr float kPercentBaseEm = 33;
constexpr float kBodyPx = 16;

float LengthEm(const StyleLength& length, float fontEm) {
    switch (length.unit) {
        case StyleLength::Unit::Em: return length.value * fontEm;
        case StyleLength::Unit::Rem: return length.value;
        case StyleLength::Unit::Px: return length.value / kBodyPx;
        case StyleLength::Unit::Percent: return length.value / 100 * kPercentBaseEm;
    }
    return 0;
}

float FontSizeEm(const StyleLength& size, float parentEm) {
    if (size.unit == StyleLength::Unit::Percent) return size.value / 100 * parentEm;
    return LengthEm(size, parentEm);
}

RunFamily FamilyOf(FamilyClass family) {
    switch (family) {
        case FamilyClass::Serif: return RunFamily::Serif;
        case FamilyClass::Sans: return RunFamily::Sans;
        case FamilyClass::Monospace: return RunFamily::Monospace;
    }
    return RunFamily::Body;
}

RunShift ShiftOf(VerticalAlign align) {
    switch (align) {
        case VerticalAlign::Sub: return RunShift::Sub;
        case VerticalAlign::Super: return RunShift::Super;
        case VerticalAlign::Baseline: return RunShift::Baseline;
    }
    return RunShift::Baseline;
}

void InheritRun(RunStyle& run, const ElementStyle& own) {
    if (own.fontWeight) run.weight = std::clamp<std::uint16_t>(*own.fontWeight, 100, 900);
    if (own.italic) run.italic = *own.italic;
    if (own.fontFamily) run.family = FamilyOf(*own.fontFamily);
    if (own.smallCaps) run.smallCaps = *own.smallCaps;
    // Lines drawn by an element run through its descendants' text too.
    if (own.textDecoration) {
        run.underline = run.underline || own.textDecoration->underline;
        run.lineThrough = run.lineThrough || own.textDecoration->lineThrough;
    }
    if (own.verticalAlign) run.shift = ShiftOf(*own.verticalAlign);
}

std::uint8_t Quarters(float em) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(em * 4), 0L, 63L));
}

BlockAlign AlignOf(TextAlign align, TextDirection direction) {
    const bool rtl = direction == TextDirection::Rtl;
    switch (align) {
        case TextAlign::Start: return BlockAlign::Start;
        case TextAlign::End: return BlockAlign::End;
        case TextAlign::Left: return rtl ? BlockAlign::End : BlockAlign::Start;
        case TextAlign::Right: return rtl ? BlockAlign::Start : BlockAlign::End;
        case TextAlign::Center: return BlockAlign::Center;
        case TextAlign::Justify: return BlockAlign::Justify;
    }
    return BlockAlign::Start;
}

}  // namespace

ComputedStyle ComputeStyle(const ComputedStyle& parent, const ElementStyle& own) {
    ComputedStyle s;
    s.run = parent.run;
    s.sizeEm = own.fontSize ? std::clamp(FontSizeEm(*own.fontSize, parent.sizeEm), 0.05f, 10.0f)
                            : parent.sizeEm;
    InheritRun(s.run, own);
    s.run.sizePercent = static_cast<std::uint16_t>(std::lround(s.sizeEm * 100));
    s.align = own.textAlign.value_or(parent.align);
    s.indentEm = own.textIndent ? LengthEm(*own.textIndent, s.sizeEm) : parent.indentEm;
    s.whiteSpace = own.whiteSpace.value_or(parent.whiteSpace);
    s.direction = own.direction.value_or(parent.direction);
    s.lang = own.lang.value_or(parent.lang);
    s.quotation = parent.quotation;
    s.display = own.display.value_or(Display::Inline);
    s.breakBefore = own.breakBefore.value_or(BreakBefore::Auto);
    auto margin = [&](const std::optional<StyleLength>& m) {
        return m ? LengthEm(*m, s.sizeEm) : 0.0f;
    };
    s.marginTopEm = margin(own.marginTop);
    s.marginBottomEm = margin(own.marginBottom);
    s.leftEm = parent.leftEm + (s.IsBlock() ? margin(own.marginLeft) : 0);
    s.rightEm = parent.rightEm + (s.IsBlock() ? margin(own.marginRight) : 0);
    return s;
}

BlockStyle BlockOf(const ComputedStyle& style, int headingLevel) {
    BlockStyle b;
    b.align = AlignOf(style.align, style.direction);
    b.headingLevel = static_cast<std::uint8_t>(std::clamp(headingLevel, 0, 6));
    b.keepWithNext = headingLevel > 0;
    b.breakBefore = style.breakBefore == BreakBefore::Page;
    b.preformatted = style.Preformatted();
    b.quotation = style.quotation;
    b.listItem = style.display == Display::ListItem;
    b.rightToLeft = style.direction == TextDirection::Rtl;
    b.indentSixteenths =
        static_cast<std::int16_t>(std::clamp(std::lround(style.indentEm * 16), -1024L, 1024L));
    return b;
}

BlockMargins MarginsOf(const ComputedStyle& style, float beforeEm) {
    const bool rtl = style.direction == TextDirection::Rtl;
    BlockMargins m;
    m.start = Quarters(rtl ? style.rightEm : style.leftEm);
    m.end = Quarters(rtl ? style.leftEm : style.rightEm);
    m.before = Quarters(beforeEm);
    m.after = Quarters(style.marginBottomEm);
    return m;
}

}  // namespace formats
