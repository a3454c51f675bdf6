#include "platform/BookKinds.h"

#include <array>

#include "platform/AsciiCase.h"

namespace platform {
namespace {

using F = BookFormat;

constexpr std::array kKinds{
    BookKind{"txt", "text", "text/plain", false, true, true, F::Text},
    BookKind{"prc", "Palm DOC", "application/x-aportisdoc", true, true, true, F::PalmDoc},
    BookKind{"pdb", "Palm DOC", "application/vnd.palm", false, true, true, F::PalmDoc},
    BookKind{"htm", "HTML", "text/html", false, true, true, F::Html},
    BookKind{"html", "HTML", "text/html", false, true, true, F::Html},
    BookKind{"qrk", "packaged book", "application/x-quirel-book", true, true, true, F::Packaged},
    BookKind{"epub", "EPUB", "application/epub+zip", false, true, true, F::Epub},
    BookKind{"mobi", "MOBI", "application/x-mobipocket-ebook", false, true, true, F::Mobi},
    BookKind{"azw3", "AZW3", "application/vnd.amazon.mobi8-ebook", false, true, true, F::Mobi},
    BookKind{"azw", "MOBI", "application/vnd.amazon.ebook", false, true, true, F::Mobi},
    BookKind{"fb2", "FictionBook", "application/x-fictionbook+xml", false, true, true, F::FictionBook},
    // Pocket Word files are opened by name; they are no books of a folder or an archive.
    BookKind{"pwi", "Pocket Word", "", false, false, false, F::PocketWord},
    BookKind{"psw", "Pocket Word", "", false, false, false, F::PocketWord},
    BookKind{"zip", "zip archive", "application/zip", false, true, false, F::ZipArchive},
};

}  // namespace

std::span<const BookKind> AllBookKinds() { return kKinds; }

const BookKind* FindBookKind(std::string_view extension) {
    for (const BookKind& kind : kKinds)
        if (EqualsIgnoringAsciiCase(kind.extension, extension)) return &kind;
    return nullptr;
}

const BookKind* BookKindOfName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? nullptr : FindBookKind(name.substr(dot + 1));
}

}  // namespace platform
