#pragma once
// The zip container of an EPUB, kept open while the book is read: its member names, and
// members read whole within a limit, so that a member that inflates without end (a zip
// bomb) is cut off rather than filling memory.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "archive/ZipArchive.h"

namespace formats {

enum class MemberRead { kRead, kMissing, kTooLarge, kBroken };

class EpubArchive {
public:
    // False when `path` is not a zip archive.
    bool Open(const std::string& path);
    bool Has(const std::string& member) const { return members_.count(member) != 0; }
    // The size the directory gives the member once inflated; 0 for a member it lacks.
    std::uint64_t SizeOf(const std::string& member) const;

    // The whole member, at most `limit` bytes. kTooLarge, with `bytes` empty, when the
    // directory claims more or the member inflates past the limit.
    MemberRead Read(const std::string& member, std::size_t limit, std::string& bytes);
    // At most the first `count` bytes of the member (what a picture's header needs).
    MemberRead ReadStart(const std::string& member, std::size_t count, std::string& bytes);

private:
    archive::ZipArchive zip_;
    std::map<std::string, std::uint64_t> members_;  // by name, the size inflated
};

}  // namespace formats
