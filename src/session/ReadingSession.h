#pragma once
// The book in hand: its document, its pages, its annotations and link history, and where
// the reader is in it. The window shows what the session holds and asks it for every
// change of book, chapter or place; nothing here draws or knows of a window.

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "annotations/BookAnnotations.h"
#include "annotations/BookNotes.h"
#include "annotations/Place.h"
#include "book/CBookDoc.h"
#include "formats/ChapterBook.h"
#include "formats/PackagePictures.h"
#include "layout/PageLayout.h"
#include "navigation/LinkHistory.h"
#include "platform/FontMetrics.h"
#include "platform/Rect.h"
#include "settings/ReaderSettings.h"

namespace session {

// Told of the two changes that make what a search found on the old text stale.
class SessionListener {
public:
    virtual ~SessionListener() = default;
    // The document holds another text (a book opened or reloaded, a chapter loaded).
    virtual void TextReplaced() {}
    // The text was paginated again.
    virtual void Relaid() {}
    // A chapter could not be loaded because the open packaged book was replaced or cut
    // short on disk since it was opened.
    virtual void BookChangedOnDisk() {}
};

// What opening a book asks besides its path.
struct OpenOptions {
    // The user chose Encode for this book: it is not detected even when no side file
    // settles it.
    bool encodeChosen = false;
    // A packaged book opens at this chapter rather than at the one its side file keeps.
    std::optional<std::uint32_t> chapter;
};

enum class OpenResult {
    kOpened,
    kRefused,  // no loader took the file, it could not be read, or its loader refused it
};

class ReadingSession {
public:
    // `options` are the settings in force, borrowed for the session's life: the pages are
    // laid out by them, and each book opened puts into them what it settles (the Encode it
    // was decoded with, and the Encode, Justify and Display its side file restores).
    // `dataFolder` keeps side files no book folder can take.
    explicit ReadingSession(settings::ReaderSettings& options,
                            std::string dataFolder = annotations::DefaultSideFileFolder());
    ReadingSession(const ReadingSession&) = delete;
    ReadingSession& operator=(const ReadingSession&) = delete;

    void SetListener(SessionListener* listener) { listener_ = listener; }
    // How the thread that counts a long book's pages says they are ready: `notify` runs on
    // that thread and is to get TakeCountedPages called on the session's own. Without it
    // every book is paginated at once.
    void SetCountNotifier(std::function<void()> notify) { countNotifier_ = std::move(notify); }

    // The fonts pages are measured with (borrowed) and the page area; lays out nothing.
    void SetFonts(platform::FontMetrics& metrics);
    // The pages take `page`, less the strip of the scroll bar when it is shown there: the
    // strip lies where the bar runs for the orientation and the open book's page
    // progression (layout::PageAreaBesideScrollBar). True when the area the pages take
    // changed, so that an open book is to be laid out again.
    bool SetPageArea(const platform::Rect& page, bool scrollBarShown = false);
    // Both again for the settings as they are now, over the last page area.
    void RebuildLayout();

    // Opens the book at `path` at the place its side file keeps: the book before it must
    // be closed. Refused books leave no book open, and no side file made for them.
    OpenResult Open(const std::string& path, const OpenOptions& how = {});
    // Decodes the open book again with the settings in force (the reading place stays for
    // the relayout that follows); false when it no longer loads, and the book is then to
    // be closed.
    bool Reload();
    // Saves the reading state into the side file when `save` (and the book was opened),
    // then closes the book. Harmless without an open book.
    void Close(bool save);
    // The side file brought up to date with the book still open; without a book the
    // store as it stands is written.
    bool SaveNow();

    bool IsOpen() const { return open_; }
    // The open book's file changed on disk since the open (see BookChangedOnDisk).
    bool ChangedOnDisk() const { return doc_.changedOnDisk; }
    const std::string& bookPath() const { return bookPath_; }
    const std::string& sideFilePath() const { return sideFilePath_; }

    // Loads chapter `chapter` of an open packaged or chapter book and shows its first page;
    // false (nothing changes) for any other book, or a chapter that does not load.
    bool LoadChapter(std::uint32_t chapter);
    // The page holding `offset` of the text on screen.
    void GoToOffset(std::uint32_t offset);
    // Page `page`, clamped to the pages there are; nothing without a book.
    void GoToPage(std::int32_t page);
    // A place in another chapter of a packaged book loads that chapter first; when it
    // cannot be loaded the offset is taken in the chapter on screen.
    void GoToPlace(const annotations::Place& place);
    // The page of name tag `tag`; false when the text has none.
    bool GoToNameTag(char16_t tag);
    // Follows a link to chapter `target` or to name tag `target`, and remembers where it
    // was followed from; false when the link leads nowhere (nothing changes then).
    bool FollowLink(bool toChapter, std::uint32_t target);
    // The text of the note a link leads to, with the inline codes of its own links, when
    // the book shows that note in place of following the link (a footnote or endnote of a
    // chapter book); none for any other link. Neither the place nor the history changes.
    std::optional<std::u16string> NoteOfLink(bool toChapter, std::uint32_t target);
    // Books of chapters (EPUB): the page after the last of a chapter is the first of the
    // next, the page before the first the last of the previous; false at the book's ends
    // and for any other book.
    bool NextChapter();
    bool PreviousChapter();
    // The address a chapter link of `target` leads to out of the book; none for a link
    // that stays in it.
    std::optional<std::string> WebAddress(std::uint32_t target) const;
    // Where the reader is, in percent (0-100): of the whole book for a chapter book, else
    // of the chapter's pages.
    std::int32_t Progress() const;
    // The page at `percent` of the whole book for a chapter book, else of the chapter.
    void GoToPercent(std::int64_t percent);
    // The open chapter book's table of contents; empty for any other book.
    const std::vector<formats::ContentsEntry>& Contents();
    // The title of the contents entry the page on screen is in (see TitleAtPlace); none for
    // a book without contents. A chapter book works out no more of its contents for it
    // than the page needs.
    std::optional<std::u16string> PlaceTitle();
    // Goes to a place chosen from the contents, remembering where it was chosen as a
    // followed link does.
    void GoToChosenPlace(const annotations::Place& place);
    // The offset of Contents() entry `index` (a chapter book may convert its chapter for it).
    std::uint32_t ContentsOffset(std::size_t index);
    // Goes to Contents() entry `index` as GoToChosenPlace goes, converting its chapter once.
    void GoToContentsEntry(std::size_t index);

    // Back to where the last followed link came from; the place left becomes the return
    // point. False with an empty history or without a book.
    bool LastLink();
    // Back to the return point; false when Last Link has not opened one.
    bool Return();
    bool CanLastLink() const { return linkHistory_.Count() != 0; }
    bool CanReturn() const { return returnOpen_; }

    // Paginates the text for the page area as it is, at page 0. A session given no fonts
    // holds no pages.
    void Relayout();
    // Paginates again and goes back to the reading place: a change of page size and back
    // returns to the same page.
    void RelayoutKeepingPlace();
    // A long book (not a packaged one) has only the pages from the reading place laid out
    // while the rest are counted on a thread; turning and GoToOffset work on those (a place
    // far from the reading place is gone to once the table is in), and TakeCountedPages
    // puts the whole table in place.
    bool Counting() const { return layout_.Counting(); }
    // A long text is still being decoded on a thread: only the part around the reading
    // place is there, and only pages from a place it holds are shown (GoToOffset to any
    // other place waits for the text). The whole text comes, its pages still counted,
    // through TakeCountedPages.
    bool Loading() const { return open_ && doc_.Loading(); }
    // What the thread that loads or counts has ready put in place: the whole text, or the
    // counted pages on the page read meanwhile. False when nothing is ready (a relayout or
    // the close came first). A text that found no memory closes the book (its place saved)
    // after "Not Enough Memory!".
    bool TakeCountedPages();

    // The text the pages are laid out over: BookText while a book is open, else empty. It
    // stays as it was loaded: pagination only reads it. While a long text is loaded it is
    // the part around the reading place, at its places (0 elsewhere): what reads the whole
    // text waits until Loading is over.
    std::span<const char16_t> Text() const;
    std::uint32_t CurrentPageStart() const;
    // Where the reader is: the start of the page last turned to.
    std::uint32_t readingOffset() const { return readingOffset_; }
    std::uint32_t currentChapter() const { return doc_.currentChapter; }
    annotations::ReadingState ReadingStateNow() const;

    book::CBookDoc& document() { return doc_; }
    const book::CBookDoc& document() const { return doc_; }
    layout::PageLayout& pageLayout() { return layout_; }
    const layout::PageLayout& pageLayout() const { return layout_; }
    annotations::BookAnnotations& annotations() { return annotations_; }
    const annotations::BookAnnotations& annotations() const { return annotations_; }
    annotations::BookNotes& notes() { return notes_; }
    const navigation::LinkHistory& linkHistory() const { return linkHistory_; }

private:
    // The document's chapter load, telling the listener when the file changed on disk.
    std::optional<std::uint32_t> LoadDocumentChapter(std::uint32_t chapter);
    void WorkAhead();
    annotations::SavedReading LoadSideFile(const std::string& path);
    bool LoadBookText(const std::string& path, std::uint32_t place);
    bool TakeLoadedText();
    std::int32_t CountingProgress() const;
    // The place the part of a text still loading was decoded for.
    std::uint32_t PreviewedPlace() const;
    void TakeLinkHistory(const std::vector<annotations::LinkRecord>& saved);
    void TakeEncode(std::uint32_t encode) { options_.Encode = encode; }
    void TakeSuggestedDisplay(annotations::SavedReading& saved);
    void KeepDisplayTurnedFromSuggestion();
    bool GoToTagOfBook(char16_t tag);
    void PrepareChapterBookLayout();
    layout::WidthRules WidthRulesOfBook();
    std::string HyphenationLanguage(const std::string& language);
    // The geometry for the page area as last given, the orientation in force and the open
    // book's page progression; true when the area the pages take changed.
    bool PlacePages();
    layout::PageProgression BookProgression() const;
    layout::PageShape PageShapeOfBook() const;
    void TextReplaced();
    void KeepPlace() { readingOffset_ = CurrentPageStart(); }
    // Paginates with the page at `offset` current, counting a long book's pages meanwhile
    // (any the layout does not paginate at once).
    void LayOutAt(std::uint32_t offset);
    std::vector<std::uint32_t> NoteOffsets() const;

    settings::ReaderSettings& options_;
    SessionListener quiet_;
    SessionListener* listener_ = &quiet_;
    std::function<void()> countNotifier_;
    platform::FontMetrics* metrics_ = nullptr;
    book::CBookDoc doc_;
    formats::PackagePictures pictures_{doc_};
    layout::PageLayout layout_{options_};
    platform::Rect pageArea_;
    bool scrollBarShown_ = false;
    annotations::BookAnnotations annotations_;
    annotations::BookNotes notes_;
    // Where followed links came from, loaded from and saved to the side file.
    navigation::LinkHistory linkHistory_;
    // Where Return goes: the page Last Link left. Return is open only between a Last Link
    // and the next Return or book change.
    annotations::Place returnPoint_;
    bool returnOpen_ = false;
    std::string bookPath_;
    std::string sideFilePath_;
    bool open_ = false;
    bool openedBefore_ = false;  // a book was opened by this session before the one now
    // The orientation a book opened for the first time asked for; turning away from it is a
    // choice its side file keeps, or the next open would ask again.
    std::optional<std::uint32_t> suggestedDisplay_;
    // Relayouts go back to it without moving it.
    std::uint32_t readingOffset_ = 0;
    // The hyphenation patterns of `patternsLanguage_` loading on a thread, and whether they
    // came in since the pages were laid out without them.
    // (Declared last of the three: its wait for the thread comes first when they go.)
    std::atomic<bool> patternsArrived_{false};
    // A chapter book's contents from headings were worked out on their thread.
    std::atomic<bool> contentsArrived_{false};
    std::string patternsLanguage_;
    std::future<void> patternsLoading_;
    // With QUIREL_TIMING: when the open or relayout whose whole table is awaited began.
    std::int64_t layoutStart_ = 0;
    void ReportLaidOut();
};

}  // namespace session
