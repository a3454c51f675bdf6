#pragma once
// A novel-sized EPUB written for the benchmarks: chapters of Chinese prose in XHTML, a
// package document and a navigation document, deflated by minizip as a packer would.

#include <zip.h>

#include <cstdio>
#include <random>
#include <string>

namespace bench {

inline constexpr int kNovelChapters = 100;
// Counted in UTF-8 bytes, not characters: at three bytes an ideograph, a chapter holds roughly
// 33,000 characters.
inline constexpr std::size_t kNovelChapterBytes = 100'000;

inline std::string NovelChapter(int number) {
    // Seeding by chapter number makes each chapter repeatable on its own, whatever order they are
    // made in.
    std::mt19937 random(5063 + number);
    std::uniform_int_distribution<int> ideograph(0x4E00, 0x9FA5);
    std::uniform_int_distribution<int> event(0, 99);
    std::string body = "<h2 id=\"c" + std::to_string(number) + "\">Chapter " + std::to_string(number) + "</h2><p>";
    // Writes the three-byte UTF-8 form, right for U+0800 to U+FFFF alone; U+4E00 becomes E4 B8 80.
    auto put = [&body](char32_t c) {
        body.push_back(static_cast<char>(0xE0 | (c >> 12)));
        body.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        body.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    };
    // The size is tested before each addition, so the body can end a few bytes over the limit.
    while (body.size() < kNovelChapterBytes) {
        const int roll = event(random);
        if (roll < 8) put(U'，');
        else if (roll < 11) put(U'。');
        else if (roll < 13) body += "</p>\n<p>";
        else put(static_cast<char32_t>(ideograph(random)));
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
           "<head><title>Chapter</title></head><body>" + body + "</p></body></html>";
}

inline bool AddMember(zipFile zip, const std::string& name, const std::string& data, bool deflate) {
    zip_fileinfo info{};
    if (zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                            deflate ? Z_DEFLATED : 0, deflate ? Z_DEFAULT_COMPRESSION : 0) != ZIP_OK)
        return false;
    const bool written = zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
    // The close comes first in the test so that the member is ended even after a failed write.
    return zipCloseFileInZip(zip) == ZIP_OK && written;
}

// The mimetype, the container and a package document of `manifest` items and `spine`
// itemrefs under OEBPS/.
inline bool AddPackage(zipFile zip, const std::string& title, const std::string& manifest,
                       const std::string& spine) {
    return AddMember(zip, "mimetype", "application/epub+zip", false) &&
           AddMember(zip, "META-INF/container.xml",
                     "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
                     "<rootfile full-path=\"OEBPS/content.opf\"/></rootfiles></container>", true) &&
           AddMember(zip, "OEBPS/content.opf",
                     "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\"><metadata "
                     "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" + title + "</dc:title></metadata>"
                     "<manifest>" + manifest + "</manifest><spine>" + spine + "</spine></package>", true);
}

// Writes the novel to `path`; false when minizip refused.
inline bool WriteEpubNovel(const std::string& path) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    std::string manifest, spine, nav;
    for (int i = 0; i < kNovelChapters; ++i) {
        const std::string id = "c" + std::to_string(i);
        manifest += "<item id=\"" + id + "\" href=\"" + id + ".xhtml\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"/>";
        nav += "<li><a href=\"" + id + ".xhtml\">Chapter " + std::to_string(i) + "</a></li>";
    }
    manifest += "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>";
    bool ok = AddPackage(zip, "Novel", manifest, spine) &&
              AddMember(zip, "OEBPS/nav.xhtml",
                        "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">"
                        "<body><nav epub:type=\"toc\"><ol>" + nav + "</ol></nav></body></html>", true);
    for (int i = 0; ok && i < kNovelChapters; ++i)
        ok = AddMember(zip, "OEBPS/c" + std::to_string(i) + ".xhtml", NovelChapter(i), true);
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

}  // namespace bench
