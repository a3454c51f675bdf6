#pragma once
// The zip container of an EPUB, kept open while the book is read: its member names, and
// members read whole within a limit, so that a member that inflates without end (a zip
// bomb) is cut off rather than filling memory.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "archive/ZipArchive.h"
#include "formats/BookMembers.h"

namespace formats {

class EpubArchive final : public BookMembers {
public:
    // False when `path` is not a zip archive.
    bool Open(const std::string& path);
    bool Has(const std::string& member) const override { return members_.count(member) != 0; }
    // The size the directory gives the member once inflated.
    std::uint64_t SizeOf(const std::string& member) const override;

    // kTooLarge also when the directory claims more than the limit.
    MemberRead Read(const std::string& member, std::size_t limit, std::string& bytes) override;
    MemberRead ReadStart(const std::string& member, std::size_t count, std::string& bytes) override;

private:
    archive::ZipArchive zip_;
    std::map<std::string, std::uint64_t> members_;  // by name, the size inflated
};

}  // namespace formats
