#include "session/ReadingSession.h"

#include "codec/Decoders.h"
#include "layout/HyphenDictionaries.h"

#include "book/BookPath.h"
#include "formats/PageProgressionOf.h"
#include "formats/PlaceTitle.h"
#include "layout/ScrollBarRoom.h"
#include "navigation/BookPercent.h"
#include "navigation/FindNameTag.h"
#include "view/PageTurnRules.h"
#include "platform/PhaseTimer.h"

#include <algorithm>
#include <utility>

namespace session {

ReadingSession::ReadingSession(settings::ReaderSettings& options, std::string dataFolder)
    : options_(options),
      annotations_(std::move(dataFolder)),
      notes_(annotations_, layout_, [this] { return SaveNow(); }) {
    layout_.SetPictures(&pictures_);
}

void ReadingSession::SetFonts(platform::FontMetrics& metrics) {
    metrics_ = &metrics;
    layout_.BuildFonts(metrics);
}

bool ReadingSession::SetPageArea(const platform::Rect& page, bool scrollBarShown) {
    pageArea_ = page;
    scrollBarShown_ = scrollBarShown;
    return PlacePages();
}

void ReadingSession::RebuildLayout() {
    if (metrics_) layout_.BuildFonts(*metrics_);
    PlacePages();
}

bool ReadingSession::PlacePages() {
    const layout::PageProgression progression = BookProgression();
    const platform::Rect area =
        scrollBarShown_ ? layout::PageAreaBesideScrollBar(pageArea_, layout::OrientationFor(options_.Display),
                                                          progression)
                        : pageArea_;
    const layout::PageShape shape = PageShapeOfBook();
    const bool moved = area != layout_.geometry().clientRect || shape != layout_.geometry().shape;
    layout_.SetPageProgression(progression);
    layout_.SetPageShape(shape);
    layout_.ComputeGeometry(area);
    return moved;
}

// Chapter books take the readable page; the books made for the handheld keep its page
// unless the user gives them the other. A book in Chinese, Japanese or Korean (by its
// language, or by its legacy encoding), or in vertical writing, is measured in ideographs.
layout::PageShape ReadingSession::PageShapeOfBook() const {
    layout::PageShape shape;
    shape.readable = doc_.chapterBook || options_.TextBookPage != 0;
    const bool vertical = layout::OrientationFor(options_.Display) == layout::Orientation::Vertical;
    if (doc_.chapterBook) {
        shape.ideographMeasure =
            vertical || layout::AmbiguousWidthFor(doc_.chapterBook->Language()) == layout::AmbiguousWidth::Cell;
    } else {
        const bool unicodeText = options_.Encode == codec::kUtf16 || options_.Encode == codec::kUtf8;
        shape.ideographMeasure = vertical || !unicodeText;
    }
    return shape;
}

layout::PageProgression ReadingSession::BookProgression() const {
    return doc_.chapterBook ? doc_.chapterBook->PageProgression() : layout::PageProgression::LeftToRight;
}

// The side file is read before the text because it decides how the text is read: it
// restores the book's Encode and Justify, the chapter of a packaged book to open, and
// whether the encoding is to be detected at all (only a book it knows nothing of is). The
// layout comes last, as the side file's Display decides the orientation the pages take.
OpenResult ReadingSession::Open(const std::string& path, const OpenOptions& how) {
    layout_.CancelCounting();
    if (platform::PhaseTimingOn()) layoutStart_ = platform::MonotonicNanoseconds();
    bookPath_ = path;
    sideFilePath_ = book::SideFilePath(path);
    doc_.currentChapter = 0;
    open_ = false;
    // The book read before took its Encode, Justify and Display with it: this one starts
    // from the defaults for new books, and its side file says the rest.
    const std::uint32_t laidOutDisplay = options_.Display;
    if (openedBefore_) options_.StartNewBook();
    openedBefore_ = true;
    annotations::SavedReading saved = LoadSideFile(path);
    doc_.detectEncoding = !saved.restored && !how.encodeChosen;
    if (how.encodeChosen) annotations_.KeepChosenSettings();
    TakeLinkHistory(saved.links);
    // A packaged book opens at this chapter, else at 0.
    doc_.currentChapter = how.chapter.value_or(saved.chapter);
    doc_.keptRuns = std::move(saved.runs);
    doc_.styleCodes = saved.styledText;
    if (!LoadBookText(path, saved.restored ? saved.position : 0)) {
        annotations_.CloseUnopened();
        return OpenResult::kRefused;
    }
    TakeSuggestedDisplay(saved);
    WorkAhead();
    listener_->TextReplaced();
    options_.Display = saved.display;
    if (saved.display != laidOutDisplay)
        RebuildLayout();
    else
        PlacePages();  // for the new book's page progression
    open_ = true;
    LayOutAt(saved.restored ? saved.position : 0);
    readingOffset_ = 0;
    if (saved.restored) KeepPlace();
    annotations_.BookOpened(options_);
    return OpenResult::kOpened;
}

// Only a window, which is told when they are in, has a chapter book converted ahead on a
// thread (the headings for its contents, the texts for its searches); the tool works out
// what it asks when it asks.
void ReadingSession::WorkAhead() {
    if (!doc_.chapterBook || !countNotifier_) return;
    doc_.chapterBook->WorkAhead([this, notify = countNotifier_] {
        contentsArrived_ = true;
        notify();
    });
}

annotations::SavedReading ReadingSession::LoadSideFile(const std::string& path) {
    platform::PhaseTimer timer("side-file");
    return annotations_.Load(path, options_);
}

// A long text is decoded on a thread while the part around `place` is shown, when the
// window can be told it is done.
bool ReadingSession::LoadBookText(const std::string& path, std::uint32_t place) {
    platform::PhaseTimer timer("load");
    doc_.rubyReadings = options_.RubyText != 0;
    doc_.loadNotifier = metrics_ ? countNotifier_ : std::function<void()>{};
    doc_.previewPlace = place;
    const std::optional<std::uint32_t> encode = doc_.LoadDocument(path, options_.Encode);
    if (encode) TakeEncode(*encode);
    return encode.has_value();
}

bool ReadingSession::Reload() {
    if (!open_) return true;
    layout_.CancelCounting();
    doc_.keptRuns = doc_.textRuns;
    if (!LoadBookText(bookPath_, readingOffset_)) return false;
    listener_->TextReplaced();
    return true;
}

void ReadingSession::Close(bool save) {
    layout_.CancelCounting();  // before the text it reads goes
    doc_.CancelLoading();
    KeepDisplayTurnedFromSuggestion();
    doc_.Close();
    doc_.chapterBook.reset();  // and with it the EPUB's container
    annotations_.CloseBook(save && open_, options_, ReadingStateNow());
    open_ = false;
    doc_.FreeText();
    layout_.Paginate({});
}

bool ReadingSession::SaveNow() {
    return open_ ? annotations_.Save(options_, ReadingStateNow()) : annotations_.Commit();
}

void ReadingSession::TakeLinkHistory(const std::vector<annotations::LinkRecord>& saved) {
    linkHistory_.Clear();
    for (const annotations::LinkRecord& entry : saved) linkHistory_.Append(entry);
    returnOpen_ = false;
}

void ReadingSession::Relayout() { LayOutAt(0); }

void ReadingSession::RelayoutKeepingPlace() { LayOutAt(readingOffset_); }

void ReadingSession::LayOutAt(std::uint32_t offset) {
    if (!metrics_) return;
    platform::PhaseTimer timer("paginate");
    PrepareChapterBookLayout();
    if (layoutStart_ == 0 && platform::PhaseTimingOn()) layoutStart_ = platform::MonotonicNanoseconds();
    if (doc_.Loading()) {
        // Until the whole text is in, the pages from a place the decoded part holds; a place
        // it does not hold waits for the text, over the page the part was decoded for.
        const std::uint32_t shown = doc_.PreviewHolds(offset) ? offset : PreviewedPlace();
        layout_.LayOutPreview(doc_.PreviewText(), NoteOffsets(), shown);
        listener_->Relaid();
        return;
    }
    // A packaged book's chapters are paginated at once: the thread does not take the
    // book's pictures along.
    const bool counted = !doc_.isPackaged;
    if (layout_.RelayoutAt(Text(), NoteOffsets(), offset,
                           counted ? countNotifier_ : std::function<void()>{}))
        ReportLaidOut();
    listener_->Relaid();
}

// The phase `laid-out`: from the open or relayout to its whole table.
void ReadingSession::ReportLaidOut() {
    if (layoutStart_ != 0) platform::ReportPhase("laid-out", std::exchange(layoutStart_, 0));
}

std::vector<std::uint32_t> ReadingSession::NoteOffsets() const {
    return annotations_.notes.OffsetsOf(doc_.currentChapter);
}

std::uint32_t ReadingSession::PreviewedPlace() const {
    return std::min<std::uint32_t>(doc_.previewPlace, static_cast<std::uint32_t>(doc_.PreviewText().size()));
}

// The whole text in place of the part shown, and its pages from the reading place laid out
// ahead again (the same pages: the part held all they read) while the rest are counted.
bool ReadingSession::TakeLoadedText() {
    layout_.CancelCounting();  // before the part goes
    std::uint32_t encode = options_.Encode;
    switch (doc_.TakeLoadedText(encode)) {
        case book::CBookDoc::LoadTaken::kNotReady: return false;
        case book::CBookDoc::LoadTaken::kOutOfMemory:
            Close(true);
            return true;
        case book::CBookDoc::LoadTaken::kChangedOnDisk:
            listener_->BookChangedOnDisk();
            return true;
        case book::CBookDoc::LoadTaken::kTaken: break;
    }
    if (encode != options_.Encode) {
        TakeEncode(encode);
        listener_->TextReplaced();
    }
    LayOutAt(readingOffset_);
    return true;
}

bool ReadingSession::TakeCountedPages() {
    if (doc_.LoadReady()) return TakeLoadedText();
    if (contentsArrived_.exchange(false)) return open_;
    if (patternsArrived_.exchange(false) && open_ && !doc_.Loading()) {
        RelayoutKeepingPlace();
        return true;
    }
    if (!layout_.TakeCountedPages(NoteOffsets(), readingOffset_)) return false;
    KeepPlace();
    ReportLaidOut();
    listener_->Relaid();
    return true;
}

bool ReadingSession::LoadChapter(std::uint32_t chapter) {
    if (!doc_.isPackaged) return false;
    layout_.CancelCounting();
    const std::optional<std::uint32_t> encode = LoadDocumentChapter(chapter);
    if (!encode) return false;
    TakeEncode(*encode);
    listener_->TextReplaced();
    Relayout();
    readingOffset_ = 0;
    return true;
}

std::optional<std::uint32_t> ReadingSession::LoadDocumentChapter(std::uint32_t chapter) {
    const std::optional<std::uint32_t> encode = doc_.LoadChapter(chapter, options_.Encode);
    if (!encode && doc_.changedOnDisk) listener_->BookChangedOnDisk();
    return encode;
}

void ReadingSession::GoToOffset(std::uint32_t offset) {
    if (!layout_.Counting()) {
        layout_.GoToOffset(offset);
    } else if (doc_.Loading() ? doc_.PreviewHolds(offset) : layout_.PreviewHolds(offset)) {
        layout_.LayOutAhead(NoteOffsets(), offset);
    } else {
        readingOffset_ = offset;  // shown once the text or the table is in
        return;
    }
    KeepPlace();
}

void ReadingSession::GoToPage(std::int32_t page) {
    if (!open_) return;
    layout_.GoToPage(page);
    readingOffset_ = layout_.pages().PageStart(layout_.currentPage());
}

void ReadingSession::GoToPlace(const annotations::Place& place) {
    if (doc_.isPackaged && place.chapter != doc_.currentChapter) {
        layout_.CancelCounting();
        if (const auto encode = LoadDocumentChapter(place.chapter)) {
            TakeEncode(*encode);
            listener_->TextReplaced();
            Relayout();
        }
    }
    GoToOffset(place.position);
}

bool ReadingSession::GoToNameTag(char16_t tag) {
    const std::span<const char16_t> text = Text();
    const auto offset = navigation::FindNameTag({text.data(), text.size()}, tag);
    if (!offset) return false;
    GoToOffset(*offset);
    return true;
}

bool ReadingSession::FollowLink(bool toChapter, std::uint32_t target) {
    const annotations::Place from{doc_.currentChapter, CurrentPageStart()};
    if (toChapter && WebAddress(target)) return false;
    const bool followed =
        toChapter ? LoadChapter(target) : GoToTagOfBook(static_cast<char16_t>(target));
    if (followed) linkHistory_.Push(from.position, from.chapter);
    return followed;
}

std::optional<std::u16string> ReadingSession::NoteOfLink(bool toChapter, std::uint32_t target) {
    if (!open_ || !doc_.chapterBook || toChapter || target > 0xFFFF) return std::nullopt;
    return doc_.chapterBook->NoteText(static_cast<char16_t>(target));
}

// A chapter book's tag may lie in another chapter: the book knows which.
bool ReadingSession::GoToTagOfBook(char16_t tag) {
    if (GoToNameTag(tag)) return true;
    if (!doc_.chapterBook) return false;
    const std::optional<std::uint32_t> chapter = doc_.chapterBook->ChapterOfTag(tag);
    if (!chapter || *chapter == doc_.currentChapter || !LoadChapter(*chapter)) return false;
    // A tag its chapter lacks after all still shows the chapter's first page.
    GoToNameTag(tag);
    return true;
}

bool ReadingSession::NextChapter() {
    if (!open_ || !doc_.chapterBook) return false;
    const std::uint32_t next = doc_.currentChapter + 1;
    if (next >= doc_.chapterBook->ChapterCount() || !LoadChapter(next)) return false;
    GoToPage(0);
    return true;
}

bool ReadingSession::PreviousChapter() {
    if (!open_ || !doc_.chapterBook || doc_.currentChapter == 0) return false;
    if (!LoadChapter(doc_.currentChapter - 1)) return false;
    GoToPage(layout_.pageCount() - 1);
    return true;
}

std::optional<std::string> ReadingSession::WebAddress(std::uint32_t target) const {
    if (!doc_.chapterBook || target < formats::kFirstWebLink) return std::nullopt;
    return doc_.chapterBook->WebAddress(target - formats::kFirstWebLink);
}

std::int32_t ReadingSession::Progress() const {
    if (!doc_.chapterBook) return layout_.Counting() ? CountingProgress() : layout_.Progress();
    return navigation::BookPercent(doc_.chapterBook->ChapterWeights(), doc_.currentChapter,
                                   layout_.Progress());
}

void ReadingSession::GoToPercent(std::int64_t percent) {
    if (!open_) return;
    if (doc_.chapterBook) {
        const navigation::ChapterPercent place =
            navigation::PlaceAtPercent(doc_.chapterBook->ChapterWeights(), percent);
        if (place.chapter != doc_.currentChapter && !LoadChapter(place.chapter)) return;
        percent = place.percentInChapter;
    }
    if (const auto page = view::GoToPercentPage(percent, layout_.pageCount())) GoToPage(*page);
}

// Until the table is in, how far into the text the page starts; 0 while the length of a
// text decoded from its start is not known yet (a tenth of a second at most).
std::int32_t ReadingSession::CountingProgress() const {
    if (doc_.Loading() && !doc_.PreviewIsWholeLength()) return 0;
    const std::size_t length = Text().size();
    return length == 0 ? 0 : static_cast<std::int32_t>(std::uint64_t{CurrentPageStart()} * 100 / length);
}

// A text book's contents are its headings.
const std::vector<formats::ContentsEntry>& ReadingSession::Contents() {
    static const std::vector<formats::ContentsEntry> kNone;
    if (!open_) return kNone;
    if (!doc_.chapterBook) return doc_.textContents;
    return doc_.chapterBook->Contents();
}

std::optional<std::u16string> ReadingSession::PlaceTitle() {
    if (!open_) return std::nullopt;
    if (doc_.chapterBook) return doc_.chapterBook->TitleAt(doc_.currentChapter, CurrentPageStart());
    if (doc_.textContents.empty()) return std::nullopt;
    return formats::TitleAtPlace(doc_.textContents, doc_.currentChapter, CurrentPageStart());
}

std::uint32_t ReadingSession::ContentsOffset(std::size_t index) {
    if (!open_) return 0;
    if (doc_.chapterBook) return doc_.chapterBook->ContentsOffset(index);
    return index < doc_.textContents.size() ? doc_.textContents[index].offset : 0;
}

// The entry's chapter is loaded first: its offset is then known without a conversion of
// its own.
void ReadingSession::GoToContentsEntry(std::size_t index) {
    if (index >= Contents().size()) return;
    const annotations::Place from{doc_.currentChapter, CurrentPageStart()};
    const std::uint32_t chapter = Contents()[index].chapter;
    if (doc_.chapterBook && chapter != doc_.currentChapter) GoToPlace({chapter, 0});
    GoToPlace({chapter, ContentsOffset(index)});
    linkHistory_.Push(from.position, from.chapter);
}

void ReadingSession::GoToChosenPlace(const annotations::Place& place) {
    const annotations::Place from{doc_.currentChapter, CurrentPageStart()};
    GoToPlace(place);
    linkHistory_.Push(from.position, from.chapter);
}

// A chapter book's line ends all end paragraphs, so smart line feed has nothing to join;
// pictures larger than the text area are drawn scaled down to fit it, upright in every
// orientation, with the line space the layout adds below them.
void ReadingSession::PrepareChapterBookLayout() {
    layout_.SetSmartLineFeed(!doc_.chapterBook && !doc_.htmlText);
    layout_.SetWidthRules(WidthRulesOfBook());
    if (!doc_.chapterBook) return;
    const layout::PageGeometry& geometry = layout_.geometry();
    const bool rotated = geometry.orientation != layout::Orientation::Portrait;
    const std::int32_t along = geometry.textArea.Width() - geometry.charSpace;
    const std::int32_t across = geometry.textArea.Height() - 2 * geometry.lineSpace;
    doc_.chapterBook->FitPictures(rotated ? across : along, rotated ? along : across);
}

// A text decoded from a Chinese or Japanese legacy encoding keeps the old rule of widths,
// so that its pages stay where they were; every other text is set by Unicode's. Only a
// chapter book says its language, which its words are hyphenated by.
layout::WidthRules ReadingSession::WidthRulesOfBook() {
    if (doc_.chapterBook) {
        const std::string language = doc_.chapterBook->Language();
        return {true, layout::AmbiguousWidthFor(language), HyphenationLanguage(language),
                doc_.chapterBook->SetsLettersUpright(),
                formats::PageProgressionOfLanguage(language) == layout::PageProgression::RightToLeft};
    }
    const bool unicodeText = options_.Encode == codec::kUtf16 || options_.Encode == codec::kUtf8;
    return {unicodeText, layout::AmbiguousWidth::ByNeighbours, {}, false, false};
}

// The language whose patterns hyphenate the pages now: the book's, once its patterns are
// loaded. A window that can be told (a count notifier) does not wait for them: the pages
// are laid out without hyphens while a thread loads them (the German ones take a second),
// and again, at the same place, once they are in (see TakeCountedPages).
std::string ReadingSession::HyphenationLanguage(const std::string& language) {
    const layout::HyphenDictionaries& dictionaries = layout::HyphenDictionaries::Installed();
    if (language.empty() || options_.Hyphenate == 0 || !countNotifier_ || dictionaries.Ready(language))
        return language;
    if (patternsLoading_.valid() && patternsLanguage_ == language) return {};
    if (patternsLoading_.valid()) patternsLoading_.wait();
    patternsLanguage_ = language;
    patternsLoading_ = std::async(std::launch::async, [this, language, notify = countNotifier_] {
        layout::HyphenDictionaries::Installed().For(language);
        patternsArrived_ = true;
        notify();
    });
    return {};
}

// A book opened for the first time takes the orientation it asks for, as a text takes the
// encoding detected for it; its side file and the user's choice rule after that.
void ReadingSession::TakeSuggestedDisplay(annotations::SavedReading& saved) {
    constexpr std::uint32_t kVerticalDisplay = 1;
    suggestedDisplay_.reset();
    if (!saved.restored && doc_.chapterBook && doc_.chapterBook->SuggestsVertical()) {
        saved.display = kVerticalDisplay;
        suggestedDisplay_ = kVerticalDisplay;
    }
}

void ReadingSession::KeepDisplayTurnedFromSuggestion() {
    if (open_ && suggestedDisplay_ && options_.Display != *suggestedDisplay_)
        annotations_.KeepChosenSettings();
}

bool ReadingSession::LastLink() {
    if (!open_) return false;
    const auto popped = linkHistory_.Pop();
    if (!popped) return false;
    returnPoint_ = {doc_.currentChapter, CurrentPageStart()};
    returnOpen_ = true;
    GoToPlace({popped->chapter(), popped->position()});
    return true;
}

bool ReadingSession::Return() {
    if (!open_ || !returnOpen_) return false;
    linkHistory_.RePush();
    returnOpen_ = false;
    GoToPlace(returnPoint_);
    return true;
}

std::span<const char16_t> ReadingSession::Text() const {
    if (open_ && doc_.Loading()) return doc_.PreviewText();
    if (!open_ || !doc_.BookText) return {};
    return {doc_.BookText.get(), doc_.textLength};
}

std::uint32_t ReadingSession::CurrentPageStart() const {
    return layout_.pageCount() > 0 ? layout_.pages().PageStart(layout_.currentPage()) : 0;
}

annotations::ReadingState ReadingSession::ReadingStateNow() const {
    return {readingOffset_, doc_.currentChapter, linkHistory_.entries(), &doc_.textRuns,
            doc_.styledText};
}

}  // namespace session
