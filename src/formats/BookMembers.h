#pragma once
// Where a markup book's documents and pictures come from, by the names its references
// use: the members of an EPUB's zip, or the parts a MOBI or FictionBook became in memory.
// Every read has a limit, so that a member that claims or inflates without end is cut off.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace formats {

enum class MemberRead { kRead, kMissing, kTooLarge, kBroken };

class BookMembers {
public:
    virtual ~BookMembers() = default;
    virtual bool Has(const std::string& member) const = 0;
    // The member's size in bytes (once inflated); 0 for a member the book lacks.
    virtual std::uint64_t SizeOf(const std::string& member) const = 0;
    // The whole member, at most `limit` bytes. kTooLarge, with `bytes` empty, past it.
    virtual MemberRead Read(const std::string& member, std::size_t limit, std::string& bytes) = 0;
    // At most the first `count` bytes of the member (what a picture's header needs).
    virtual MemberRead ReadStart(const std::string& member, std::size_t count, std::string& bytes) = 0;
    // A reader of the same members for another thread, which this one's reads do not
    // disturb; none when there can be none.
    virtual std::unique_ptr<BookMembers> Another() const { return nullptr; }
};

// Members held in memory.
class MemoryMembers final : public BookMembers {
public:
    void Put(const std::string& member, std::string bytes);
    bool Has(const std::string& member) const override { return members_->count(member) != 0; }
    std::uint64_t SizeOf(const std::string& member) const override;
    MemberRead Read(const std::string& member, std::size_t limit, std::string& bytes) override;
    MemberRead ReadStart(const std::string& member, std::size_t count, std::string& bytes) override;
    // Shares the members: a Put on either copies them first.
    std::unique_ptr<BookMembers> Another() const override;

private:
    std::shared_ptr<std::map<std::string, std::string>> members_ =
        std::make_shared<std::map<std::string, std::string>>();
};

}  // namespace formats
