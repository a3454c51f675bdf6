/*
 * Cuts names out of a path by searching for its last dot or slash, without touching the disk.
 */
#include "book/BookPath.h"

#include "platform/AsciiCase.h"

namespace book {

std::string ExtensionOf(std::string_view path) {
    std::size_t dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(dot + 1));
}

std::string FileNameOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string TitleOf(std::string_view path) {
    // Taking the file name first keeps a folder's dot out of the search: "/a/b.c.txt" gives "b.c",
    // and "/a.b/book" gives an empty title.
    std::string name = FileNameOf(path);
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    name.resize(dot);
    return name;
}

std::string SideFilePath(std::string_view bookPath) {
    const std::size_t slash = bookPath.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = bookPath.rfind('.');
    // In "/a.b/book" the dot at 2 lies before the name's start at 5, so the result is
    // "/a.b/book.qrm".
    const bool nameHasDot = dot != std::string_view::npos && dot >= nameStart;
    return std::string(nameHasDot ? bookPath.substr(0, dot) : bookPath) + ".qrm";
}

bool HasZipExtension(std::string_view path) {
    // The length test keeps size() - 4 from wrapping on shorter paths.
    return path.size() >= 4 && platform::EqualsIgnoringAsciiCase(path.substr(path.size() - 4), ".zip");
}

}  // namespace book
