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

bool HasZipExtension(std::string_view path) {
    return path.size() >= 4 && platform::EqualsIgnoringAsciiCase(path.substr(path.size() - 4), ".zip");
}

}  // namespace book
