/*
 * Works out a side file's fallback path from the environment and a hash of the book's path; it
 * makes no folder and opens no file.
 */
#include "annotations/SideFileLocation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/PathHash.h"

namespace annotations {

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
    // A slash, 16 digits, ".qrm" and the closing zero take 22 of these 32 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.qrm",
                  static_cast<unsigned long long>(platform::PathHash(bookPath)));
    return folder + name;
}

}  // namespace annotations
