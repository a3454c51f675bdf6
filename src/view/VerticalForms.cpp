#include "view/VerticalForms.h"

#include <algorithm>
#include <array>

namespace view {
namespace {

// One unit stands for one unit, so a converted string keeps its length and offsets.
struct FormPair {
    char16_t unit;
    char16_t vertical;
};

// Sorted by unit.
constexpr std::array kForms{
    FormPair{0x2013, 0xFE32},  // – en dash
    FormPair{0x2014, 0xFF5C},  // — em dash, as the fullwidth vertical line
    FormPair{0x2015, 0xFE31},  // ― horizontal bar, the dash of GB text
    FormPair{0x2025, 0xFE30},  // ‥
    FormPair{0x2026, 0xFE19},  // …
    FormPair{0x2500, 0x2502},  // ─ box-drawing line, as the vertical one
    FormPair{0x3001, 0xFE11},  // 、
    FormPair{0x3002, 0xFE12},  // 。
    FormPair{0x3008, 0xFE3F},  // 〈
    FormPair{0x3009, 0xFE40},  // 〉
    FormPair{0x300A, 0xFE3D},  // 《
    FormPair{0x300B, 0xFE3E},  // 》
    FormPair{0x300C, 0xFE41},  // 「
    FormPair{0x300D, 0xFE42},  // 」
    FormPair{0x300E, 0xFE43},  // 『
    FormPair{0x300F, 0xFE44},  // 』
    FormPair{0x3010, 0xFE3B},  // 【
    FormPair{0x3011, 0xFE3C},  // 】
    FormPair{0x3014, 0xFE39},  // 〔
    FormPair{0x3015, 0xFE3A},  // 〕
    FormPair{0x3016, 0xFE17},  // 〖
    FormPair{0x3017, 0xFE18},  // 〗
    FormPair{0xFF01, 0xFE15},  // ！
    FormPair{0xFF08, 0xFE35},  // （
    FormPair{0xFF09, 0xFE36},  // ）
    FormPair{0xFF0C, 0xFE10},  // ，
    FormPair{0xFF1A, 0xFE13},  // ：
    FormPair{0xFF1B, 0xFE14},  // ；
    FormPair{0xFF1F, 0xFE16},  // ？
    FormPair{0xFF3B, 0xFE47},  // ［
    FormPair{0xFF3D, 0xFE48},  // ］
    FormPair{0xFF5B, 0xFE37},  // ｛
    FormPair{0xFF5D, 0xFE38},  // ｝
};

// The binary search relies on this order; a misplaced pair stops the build.
static_assert(std::is_sorted(kForms.begin(), kForms.end(),
                             [](const FormPair& a, const FormPair& b) { return a.unit < b.unit; }));

template <char16_t (*Form)(char16_t)>
std::u16string_view FormsOf(std::u16string_view text, std::u16string& buffer) {
    auto first = std::find_if(text.begin(), text.end(), [](char16_t u) { return Form(u) != u; });
    if (first == text.end()) return text;
    buffer.assign(text);
    for (char16_t& unit : buffer) unit = Form(unit);
    return buffer;
}

}  // namespace

char16_t VerticalForm(char16_t unit) {
    // Units below U+2013, such as Latin letters and digits, skip the search.
    if (unit < kForms.front().unit) return unit;
    auto at = std::lower_bound(kForms.begin(), kForms.end(), unit,
                               [](const FormPair& pair, char16_t u) { return pair.unit < u; });
    // The search may stop at a larger unit: U+3003 lands on the pair for U+3008 and comes back
    // unchanged.
    return at != kForms.end() && at->unit == unit ? at->vertical : unit;
}

std::u16string_view VerticalForms(std::u16string_view text, std::u16string& buffer) {
    return FormsOf<VerticalForm>(text, buffer);
}

char16_t HorizontalForm(char16_t unit) { return unit == 0xFF5C ? char16_t{0x2014} : unit; }

std::u16string_view HorizontalForms(std::u16string_view text, std::u16string& buffer) {
    return FormsOf<HorizontalForm>(text, buffer);
}

}  // namespace view
