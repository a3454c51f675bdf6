#pragma once
// A book of many chapters of markup (EPUB, and any other format converted the same way):
// what the reader asks of it. Chapters are converted one at a time into book text with
// the inline codes of a packaged book, so paging, annotations, links and Find need nothing
// of their own. Chapter numbers are the side file's chapters.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/BookInfo.h"
#include "layout/PageProgression.h"
#include "layout/PictureCatalog.h"

namespace formats {

// Chapter links to numbers from here on lead out of the book: number − kFirstWebLink is
// the book's web address of that number. A book has fewer chapters than this.
inline constexpr char16_t kFirstWebLink = 0x8000;

// One entry of a table of contents: a level from 1, its title, and the place it leads to
// (a chapter and a unit offset into that chapter's text).
struct ContentsEntry {
    std::uint32_t level = 1;
    std::u16string title;
    std::uint32_t chapter = 0;
    std::uint32_t offset = 0;
    // False while the entry's offset is not worked out (it leads to a name tag of a chapter
    // not converted yet, and `offset` is 0): ChapterBook::ContentsOffset gives it.
    bool placed = true;
};

class ChapterBook : public layout::PictureCatalog {
public:
    virtual std::uint32_t ChapterCount() const = 0;
    // How much of the book each chapter is (any measure the book has at hand, such as the
    // bytes of its document), by chapter: what the place in the whole book is reckoned by.
    virtual std::vector<std::uint64_t> ChapterWeights() const = 0;
    // The text of chapter `index` (below ChapterCount), without its final 0 unit. False
    // when the chapter cannot be read; `text` then holds what should be shown instead.
    virtual bool ChapterText(std::uint32_t index, std::u16string& text) = 0;
    // The book's information, by the packaged book's nine fields.
    virtual BookInfoValues Info() const = 0;
    // The book's own table of contents, or else the headings of its chapters; worked out
    // on the first call and kept while the book is open. Without WorkAhead the
    // headings are worked out then (converting every chapter); with it, the contents are
    // empty while ContentsPending. An entry into a chapter not converted yet may be
    // unplaced; it is placed once its chapter is.
    virtual const std::vector<ContentsEntry>& Contents() = 0;
    // The offset of Contents() entry `index`, converting its chapter once if it is not
    // placed yet.
    virtual std::uint32_t ContentsOffset(std::size_t index) { return Contents()[index].offset; }
    // Starts converting every chapter on a thread of the core, for what needs the whole
    // book: the contents from headings, when the book has no table of its own, and the
    // texts KeptText gives. `onReady` runs on that thread once the contents from headings
    // are in; never for a book with a table of its own.
    virtual void WorkAhead(std::function<void()> onReady) { (void)onReady; }
    // The contents and titles from headings are being worked out (and are none meanwhile).
    virtual bool ContentsPending() const { return false; }
    // What ChapterText gives for chapter `index` (the code numbers of links, name tags and
    // pictures aside, which a search steps over), once WorkAhead's thread has converted
    // and kept it; null before, and for a chapter past what is kept. Borrowed while the
    // book is open.
    virtual const std::u16string* KeptText(std::uint32_t index) const { (void)index; return nullptr; }
    // What TitleAtPlace gives over Contents for place `offset` of chapter `chapter`, none
    // when the contents are empty; working out only what that place needs, as the status
    // line asks at every page shown and a book's first page must not wait for all of it.
    virtual std::optional<std::u16string> TitleAt(std::uint32_t chapter, std::uint32_t offset) = 0;
    // The bytes of picture `entry`'s image file; false when the book lacks it.
    virtual bool PictureBytes(std::uint32_t entry, std::string& bytes) = 0;
    // The chapter whose text holds name tag `tag`; none when it is no chapter's.
    virtual std::optional<std::uint32_t> ChapterOfTag(char16_t tag) const = 0;
    // The text of the note name tag `tag` leads to, with the inline codes of its links,
    // when the book shows it in place of following the link: a note the book marks as one
    // or links to as one. None for any other tag.
    virtual std::optional<std::u16string> NoteText(char16_t tag) = 0;
    // The address of web link `number` (a chapter link's target − kFirstWebLink).
    virtual std::optional<std::string> WebAddress(std::uint32_t number) const = 0;
    // The language the book declares (a BCP 47 tag as written), empty when it names none.
    virtual std::string Language() const = 0;
    // The character encoding its text was written in, by the name the book gives it.
    virtual std::string TextEncoding() const = 0;
    // The chapters read so far whose markup was not well formed and was read with repairs,
    // as a browser reads it, in order.
    virtual std::vector<std::uint32_t> RepairedChapters() const = 0;
    // In vertical writing the book sets its Latin letters and digits upright, one to a
    // cell, rather than as words turned on their side.
    virtual bool SetsLettersUpright() const = 0;
    // The book asks to be read in vertical writing, as a suggestion for its first opening.
    virtual bool SuggestsVertical() const = 0;
    // Which way the book's pages follow each other, whatever the orientation it is read in.
    virtual layout::PageProgression PageProgression() const = 0;
    // Pictures larger than `width` × `height` pixels are scaled down to fit inside; 0 for
    // no limit. Layout then reserves, and painters draw, the scaled size.
    virtual void FitPictures(std::int32_t width, std::int32_t height) = 0;
};

}  // namespace formats
