#include "annotations/SideFileLocation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace annotations {
namespace {

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001B3u;
    }
    return hash;
}

std::string AbsolutePath(std::string_view path) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), ignored);
    return absolute.lexically_normal().string();
}

}  // namespace

std::string DefaultSideFileFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.local/share";
    }
    return base + "/quirel/sidefiles";
}

std::string DataFolderSideFile(const std::string& folder, std::string_view bookPath) {
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.qrm",
                  static_cast<unsigned long long>(Fnv1a64(AbsolutePath(bookPath))));
    return folder + name;
}

}  // namespace annotations
