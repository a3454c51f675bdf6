#pragma once
// Real Chinese and Japanese prose for layout tests: chapters of the Debian reference manual
// as the reader loads them (HTML reduced to text), from the packages
// debian-reference-zh-cn, -zh-tw and -ja. Empty when the package is not installed.

#include <filesystem>
#include <string>

#include "book/CBookDoc.h"

namespace testing_support {

inline std::u16string LoadRealBook(const std::string& name) {
    const std::string path = "/usr/share/debian-reference/" + name;
    if (!std::filesystem::exists(path)) return {};
    book::CBookDoc doc;
    doc.detectEncoding = true;
    std::u16string text;
    if (doc.LoadDocument(path, 0) && doc.BookText) text.assign(doc.BookText.get(), doc.textLength);
    return text;
}

}  // namespace testing_support
