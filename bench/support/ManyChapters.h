#pragma once
// An EPUB of thousands of short spine items and no headings, navigation document or NCX,
// written for the benchmarks: what the reader's titles and contents from headings must
// not make the window wait on.

#include <string>

#include "support/EpubNovel.h"

namespace bench {

// Writes the book of `chapters` chapters to `path`; false when minizip refused.
inline bool WriteManyChapters(const std::string& path, int chapters) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    std::string manifest, spine;
    for (int i = 0; i < chapters; ++i) {
        const std::string id = "p" + std::to_string(i);
        manifest += "<item id=\"" + id + "\" href=\"" + id + ".xhtml\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"/>";
    }
    bool ok = AddPackage(zip, "Parts", manifest, spine);
    for (int i = 0; ok && i < chapters; ++i) {
        const std::string part = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                 "<head><title>Part</title></head><body><p>Part " + std::to_string(i) +
                                 " of the book, a paragraph without a heading.</p></body></html>";
        ok = AddMember(zip, "OEBPS/p" + std::to_string(i) + ".xhtml", part, true);
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

}  // namespace bench
