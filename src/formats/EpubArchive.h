#pragma once
// The zip container of an EPUB, kept open while the book is read: its member names, and
// members read whole within a limit, so that a member that inflates without end (a zip
// bomb) is cut off rather than filling memory. The directory is read once, at Open, into
// a table by name: a member is then found by its place, without a search of the directory.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "archive/ZipArchive.h"
#include "formats/BookMembers.h"

namespace formats {

class EpubArchive final : public BookMembers {
public:
    // False when `path` is not a zip archive.
    bool Open(const std::string& path);
    // A member is found by its stored name, and by the path the package's references
    // resolve to where a stored name is written otherwise ("OEBPS/./c1.xhtml").
    bool Has(const std::string& member) const override { return members_->count(member) != 0; }
    // The size the directory gives the member once inflated.
    std::uint64_t SizeOf(const std::string& member) const override;

    // kTooLarge also when the directory claims more than the limit.
    MemberRead Read(const std::string& member, std::size_t limit, std::string& bytes) override;
    MemberRead ReadStart(const std::string& member, std::size_t count, std::string& bytes) override;
    // The same archive opened again, sharing the table; none when it cannot be opened.
    std::unique_ptr<BookMembers> Another() const override;

private:
    struct Member {
        std::uint64_t size = 0;  // inflated, as the directory says
        archive::ZipEntryPlace place;
    };
    // Makes `member` current; false for one the table lacks or whose entry cannot be read.
    bool GoTo(const std::string& member);

    using MemberTable = std::unordered_map<std::string, Member>;
    archive::ZipArchive zip_;
    std::shared_ptr<const MemberTable> members_ = std::make_shared<const MemberTable>();
};

}  // namespace formats
