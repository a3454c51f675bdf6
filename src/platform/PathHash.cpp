/*
 * Hashes the path text after making it absolute and tidy; the file itself need not exist.
 */
#include "platform/PathHash.h"

#include <filesystem>
#include <string>

namespace platform {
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
    // Works on the text alone: /a/./b/../c becomes /a/c, and symbolic links are not resolved.
    return absolute.lexically_normal().string();
}

}  // namespace

std::uint64_t PathHash(std::string_view path) { return Fnv1a64(AbsolutePath(path)); }

}  // namespace platform
