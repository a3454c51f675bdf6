#include "book/BookPath.h"

namespace book {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ExtensionOf(std::string_view path) {
    std::size_t dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(dot + 1));
}

std::string FileNameOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string TitleOf(std::string_view path) {
    std::string name = FileNameOf(path);
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    name.resize(dot);
    return name;
}

std::string SideFilePath(std::string_view bookPath) {
    std::size_t dot = bookPath.rfind('.');
    std::string side(dot == std::string_view::npos ? std::string_view{} : bookPath.substr(0, dot));
    side += ".qrm";
    return side;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool HasZipExtension(std::string_view path) {
    return path.size() >= 4 && EqualsIgnoringCase(path.substr(path.size() - 4), ".zip");
}

}  // namespace book
