#pragma once
// Real Chinese and Japanese prose for layout tests: chapters of the Debian reference manual
// as the reader loads them (HTML reduced to text, its inline codes left out), from the
// packages debian-reference-zh-cn, -zh-tw and -ja. Empty when the package is not installed.

#include <filesystem>
#include <string>

#include "book/CBookDoc.h"
#include "layout/InlineCodes.h"

namespace testing_support {

inline std::u16string LoadRealBook(const std::string& name) {
    const std::string path = "/usr/share/debian-reference/" + name;
    if (!std::filesystem::exists(path)) return {};
    book::CBookDoc doc;
    doc.detectEncoding = true;
    std::u16string text;
    if (!doc.LoadDocument(path, 0) || !doc.BookText) return text;
    for (std::uint32_t at = 0; at < doc.textLength;) {
        const char16_t unit = doc.BookText[at];
        if (unit == layout::kCodeStart || unit == layout::kSpanEnd) {
            at += unit == layout::kCodeStart ? 4 : layout::kSpanEndLength;
            continue;
        }
        text.push_back(unit);
        ++at;
    }
    return text;
}

}  // namespace testing_support
