#pragma once
// An EPUB 2 or 3 book read as a chapter book: each content document of the spine is a
// chapter, converted when it is loaded; pictures, links and name tags are numbered for the
// whole book; the container stays open while the book is read. A MOBI, AZW3 or
// FictionBook is read as the same kind of book, from the package and members its reader
// makes of it in memory.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "formats/ChapterBook.h"
#include "formats/ChapterScan.h"
#include "formats/ContentToText.h"
#include "formats/EpubArchive.h"
#include "formats/EpubContents.h"
#include "formats/EpubPackage.h"
#include "formats/ImageSize.h"
#include "formats/SvgSize.h"
#include "formats/NameNumbers.h"
#include "formats/TagRegistry.h"

namespace formats {

enum class EpubOpen { kOpened, kNotEpub, kProtected, kNoChapters };

class EpubBook final : public ChapterBook {
public:
    // Opens the book at `path`; on kOpened `book` holds it, on every other result it is
    // empty. kNotEpub: no zip, no container or package document; kProtected: DRM encrypts
    // its content documents; kNoChapters: the spine has no content document that exists.
    static EpubOpen Open(const std::string& path, const ContentOptions& options,
                         std::unique_ptr<EpubBook>& book);
    // The book of `package`, whose members are `members`: kOpened, or kNoChapters.
    static EpubOpen OpenPackage(std::unique_ptr<BookMembers> members, EpubPackage package,
                                const ContentOptions& options, std::unique_ptr<EpubBook>& book);

    std::uint32_t ChapterCount() const override;
    std::vector<std::uint64_t> ChapterWeights() const override;
    bool ChapterText(std::uint32_t index, std::u16string& text) override;
    BookInfoValues Info() const override { return package_.info; }
    const std::vector<ContentsEntry>& Contents() override;
    std::uint32_t ContentsOffset(std::size_t index) override;
    void WorkAhead(std::function<void()> onReady) override;
    bool ContentsPending() const override {
        return scan_.Started() && scan_.WantsHeadings() && !scan_.Ready();
    }
    const std::u16string* KeptText(std::uint32_t index) const override { return scan_.KeptText(index); }
    std::optional<std::u16string> TitleAt(std::uint32_t chapter, std::uint32_t offset) override;
    bool PictureBytes(std::uint32_t entry, std::string& bytes) override;
    std::optional<std::uint32_t> ChapterOfTag(char16_t tag) const override;
    std::optional<std::string> WebAddress(std::uint32_t number) const override;
    std::optional<std::u16string> NoteText(char16_t tag) override;
    std::string Language() const override { return package_.language; }
    std::string TextEncoding() const override { return package_.encoding; }
    std::vector<std::uint32_t> RepairedChapters() const override {
        return {repaired_.begin(), repaired_.end()};
    }
    bool SuggestsVertical() const override { return vertical_; }
    bool SetsLettersUpright() const override { return upright_; }
    // The spine's page-progression-direction, else the way the package's language is read.
    layout::PageProgression PageProgression() const override;
    void FitPictures(std::int32_t width, std::int32_t height) override;
    layout::PictureSize SizeOf(std::uint32_t entry) const override;

    const EpubPackage& package() const { return package_; }
    // The chapter whose content document is `member`; none for any other member.
    std::optional<std::uint32_t> ChapterOf(const std::string& member) const;
    std::optional<std::uint32_t> ChapterOfContentsLink(const std::string& member, std::string_view folder) const;

    // What the names of a chapter being converted resolve to; for the converter.
    std::optional<char16_t> TagOf(std::uint32_t chapter, std::string_view id);
    std::optional<LinkCode> LinkOf(std::uint32_t chapter, std::string_view href);
    std::optional<char16_t> PictureOf(std::uint32_t chapter, std::string_view source);
    std::optional<char16_t> InlinePictureOf(std::uint32_t chapter, std::string markup);
    bool IsNoteTarget(std::uint32_t chapter, std::string_view id);

private:
    EpubBook() = default;
    static EpubOpen Finish(std::unique_ptr<EpubBook> opened, std::unique_ptr<EpubBook>& book);
    bool ReadPackageFrom(const std::string& path);
    bool IsProtected();
    void DropMissingChapters();
    void FindWritingMode();
    const std::string& MemberOf(std::uint32_t chapter) const;
    ContentText Convert(std::uint32_t chapter, bool& read);
    void PutCoverFirst(std::u16string& text);
    std::vector<ContentsEntry> ReadContents();
    std::vector<ContentsEntry> ContentsFromHeadings();
    // The links of the navigation document, else of the NCX; read on the first call.
    const std::vector<EpubContentsLink>& ContentsLinks();
    // The headings of `chapter`, converted on the first call for it.
    const std::vector<ContentHeading>& HeadingsOf(std::uint32_t chapter);
    std::optional<std::u16string> TitleFromHeadings(std::uint32_t chapter, std::uint32_t offset);
    struct NaturalPicture {
        std::optional<ImageSize> pixels;  // of a raster picture
        std::optional<SvgSize> svg;       // of a drawing, whose pixels follow the column
    };
    NaturalPicture NaturalSize(const std::string& key) const;
    // The manifest item a picture of `member` is drawn from: its own, or the first of its
    // fallbacks of a type drawn; null when the manifest does not list it.
    const EpubItem* DrawnItem(const std::string& member) const;
    bool IsDrawn(char16_t entry) const;
    // Null for an entry not given.
    const NaturalPicture* NaturalOf(std::uint32_t entry) const;
    bool PictureSource(const std::string& key, std::size_t limit, std::string& bytes) const;
    void KeepNoteReferences(const std::vector<ContentNoteReference>& references);
    const std::vector<ContentNote>& NotesOf(std::uint32_t chapter);
    ContentText LoadedContent(std::uint32_t chapter, bool& read);
    // What is kept of a chapter converted: where its name tags and headings are.
    void KeepPlaces(std::uint32_t chapter, const ContentText& content);
    // Where the name tag of `fragment` is in `chapter`'s text (0 when it has none); none
    // while that chapter is not converted.
    std::optional<std::uint32_t> KnownTagOffset(std::uint32_t chapter, const std::string& fragment);
    // The same, converting the chapter when it is not.
    std::uint32_t TagOffset(std::uint32_t chapter, const std::string& fragment);
    bool HasLinksIntoBook();
    // The same book read through members of its own, for another thread; none when the
    // members cannot be read so.
    std::unique_ptr<EpubBook> Twin() const;

    // Reading a member moves its place in a zip's directory, even for a const book.
    std::unique_ptr<BookMembers> archive_;
    EpubPackage package_;
    ContentOptions options_;
    TagRegistry tags_;
    std::map<std::string, std::uint32_t, std::less<>> chapters_;  // member: chapter
    std::set<std::string, std::less<>> tooLarge_;  // members refused for their size
    std::set<std::uint32_t> repaired_;
    NameNumbers<std::string> webAddresses_{0x10000 - kFirstWebLink};
    // Members, data: URLs and drawings written inside chapters, by entry.
    NameNumbers<std::string> pictures_{0x10000};
    mutable std::vector<std::optional<NaturalPicture>> naturalSizes_;
    std::int32_t fitWidth_ = 0;
    std::int32_t fitHeight_ = 0;
    bool vertical_ = false;
    bool upright_ = false;
    // The status line asks for the contents at every page shown.
    std::optional<std::vector<ContentsEntry>> contents_;
    // What the contents are worked out from, kept as far as they were.
    std::optional<std::vector<EpubContentsLink>> links_;
    std::vector<std::optional<std::uint32_t>> linkChapters_;  // of each link, by ChapterOf
    std::vector<std::size_t> contentsLinks_;  // the link of each contents entry
    std::map<std::uint32_t, std::vector<std::pair<char16_t, std::uint32_t>>> placedTags_;
    std::map<std::uint32_t, std::vector<ContentHeading>> headings_;
    // The tags note references lead to, true for one a reference marked as a note's.
    std::map<char16_t, bool> noteTags_;
    // The notes of the chapter last asked for, converted while noteTags_ had that size.
    struct ChapterNotes {
        std::uint32_t chapter = 0;
        std::size_t noteTags = 0;
        std::vector<ContentNote> notes;
    };
    std::optional<ChapterNotes> notes_;
    // Last, so that its thread is stopped before anything else goes.
    ChapterScan scan_;
};

}  // namespace formats
