#pragma once
// The reader's one top-level window. It has two screens: the Select Book screen (the book
// list with its own "File" menu) and the reading screen (the page, the "File" menu and the
// toolbar with the page-number box). Every menu item and toolbar button carries its command
// id and goes through OnCommand; the handlers that belong to other parts of the program
// live with those parts, and this class only routes.

#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QKeySequence>
#include <QList>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "annotations/NoteSession.h"
#include "app/PageReading.h"
#include "annotations/Place.h"
#include "platform/qt/PackagePageImages.h"
#include "platform/qt/QtFontMetrics.h"
#include "search/FindController.h"
#include "search/FindHost.h"
#include "session/WholeBookText.h"
#include "session/ReadingSession.h"
#include "settings/ReaderSettings.h"
#include "settings/SettingsChange.h"
#include "view/PageCaret.h"
#include "speech/KanaReader.h"
#include "speech/ReadAloud.h"
#include "view/PageImages.h"
#include "view/PenInput.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QStackedWidget;
class QToolBar;

namespace platform::qt {
class QtSpeechEngine;
}

namespace ui {
class CNoteDlg;
class AnnotationListDialog;
}

namespace app {

class BookList;
class OpenCommands;
class PageView;
class StatusLine;
class PaintTiming;
class StallWatch;

class CReaderWnd : public QMainWindow,
                   private view::PenScreen,
                   private search::FindHost,
                   private session::SessionListener,
                   private PageReading,
                   private speech::ReadAloudHost {
    Q_OBJECT
public:
    explicit CReaderWnd(const QString& documentsDir, QWidget* parent = nullptr);
    ~CReaderWnd() override;

    // Runs the handler of command `id`; an id without a handler does nothing.
    void OnCommand(int id);
    bool HasHandler(int id) const;

    void ShowBookList(bool show, bool adjustFullScreen);
    // Shows page `page` of the book (clamped to the pages there are).
    void GoToPage(int page);
    void ApplyFullScreen(bool on);
    // The first paint's decision: open LastFile, or show the Select Book screen.
    void DeferredFirstOpen();
    // After the event loop has ended: close the book and save the reading state.
    void Shutdown();

    // Book list events by their numbers (11000, 11006, 11012).
    void OnBookListEvent(int code, const QString& path);

    bool bookListShown() const { return bookListShown_; }
    bool fullScreenMode() const { return fullScreenMode_; }
    bool appliedFullScreen() const { return appliedFullScreen_; }
    bool bookLoaded() const { return session_.IsOpen(); }
    const session::ReadingSession& session() const { return session_; }
    const book::CBookDoc& document() const { return session_.document(); }
    const std::string& sideFilePath() const { return session_.sideFilePath(); }
    const layout::PageLayout& pageLayout() const { return session_.pageLayout(); }
    const annotations::BookAnnotations& annotations() const { return session_.annotations(); }
    const search::FindController& finder() const { return find_; }
    // The text the pages are laid out over: BookText while a book is loaded, else empty.
    std::span<const char16_t> Text() const;
    const QString& selectedText() const { return selectedText_; }
    bool autoScrollOn() const { return autoScrollOn_; }
    const QTimer& autoScrollTimer() const { return autoScrollTimer_; }
    QScrollBar* scrollBar() const { return scrollBar_; }
    bool firstPaintPending() const { return firstPaint_; }
    BookList* bookList() const { return bookList_; }
    PageView* pageView() const { return pageView_; }
    QMenu* readingFileMenu() const { return readingFileMenu_; }
    QMenu* bookListFileMenu() const { return bookListFileMenu_; }
    QToolBar* toolBar() const { return toolBar_; }
    OpenCommands* openCommands() const { return openCommands_; }
    StatusLine* statusLine() const { return statusLine_; }
    // The open note window, null when none is open.
    ui::CNoteDlg* noteWindow() const { return noteWindow_; }
    QLabel* pageBox() const { return pageBox_; }
    // Reading aloud; null until it is first asked for.
    const speech::ReadAloud* readAloud() const { return reading_.get(); }
    // Every action that carries command `id` (menu items and toolbar buttons).
    std::vector<QAction*> ActionsFor(int id) const;

signals:
    // The window is gone for the user: the event loop ends with `code` (Exit, OK/close on
    // the Select Book screen, the close button).
    void quitRequested(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Book files dropped on the window (CReaderWndDrop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    using Handler = void (CReaderWnd::*)();
    static const std::map<int, Handler>& Handlers();

    void BuildMenus();
    void BuildToolBar();
    QAction* MakeAction(const QString& text, int command);
    void OnActivate(bool active);
    void OnPagePainted();
    void SetCaption(const QString& text);

    // Command handlers.
    void OnOkClose();
    void OnSelectBook();
    void OnHome();
    void OnFirstPage();
    void OnLastPage();
    void OnFullScreen();
    void OnClickForPageFlip();
    void OnAbout();
    void OnExit();
    void OnCopy();
    void OnDeleteBook();
    void OnDeleteTempUnzip();
    void OnPrevPage();
    void OnNextPage();
    void OnAutoScroll();
    void OnScrollBar();
    void OnPageBox();
    void OnLookUp();

    // Bookmarks and highlights (CReaderWndAnnotations.cpp).
    void OnBookmark();
    void OnAddHilight();
    void KeepListChanges(ui::AnnotationListDialog& dialog);
    void OnHilightManagement();
    // With "Using QRM File" off: takes the selection off the screen, says why nothing can be
    // added, and returns true.
    bool RefuseWithoutSideFile();
    void GoToPlace(const annotations::Place& place);

    // Find, Find Next and Finding Collections (CReaderWndFind.cpp).
    void OnFind();
    void OnFindNext();
    void OnFindingCollections();
    std::span<const char16_t> ChapterText() override;
    std::uint32_t PageTop() override;
    std::uint32_t Chapter() override;
    std::uint32_t ChapterCount() override;
    bool LoadChapterForSearch(std::uint32_t chapter) override;
    std::optional<std::span<const char16_t>> ChapterTextForSearch(std::uint32_t chapter) override;
    std::u16string SelectedText() override;
    void ShowOccurrence(std::uint32_t start, std::uint32_t end) override;
    void ShowOffset(std::uint32_t offset) override;
    bool RunFindDialog(search::FindRequest& request) override;
    std::optional<std::uint32_t> RunFindingCollections(search::Collection& collection,
                                                       std::span<const char16_t> text) override;
    // Lays the text out anew for the page area as it is (the kept find results go).
    void Relayout();
    // What the session tells: the find commands' kept results go with the text or pages.
    void TextReplaced() override;
    void Relaid() override;
    // While a long book's pages are counted (CReaderWndCounting.cpp): the counted table
    // replaces the pages laid out ahead; a command that needs the whole table (Go To, the
    // first and last page, Finding Collections) waits for it, true when `id` was kept for
    // then; a turn past the last page laid out ahead lays out the pages after it.
    void OnPagesCounted();
    bool WaitForPages(int id);
    bool TurnPastPagesAhead();
    void BookChangedOnDisk() override;
    // Says that the open book changed on disk and opens it again from its side file, or
    // shows Select Book when it no longer opens.
    void ReopenChangedBook();
    layout::PageLayout& Layout() { return session_.pageLayout(); }
    const layout::PageLayout& Layout() const { return session_.pageLayout(); }

    // "Setting..." and what closing the sheet changes (CReaderWndSettings.cpp).
    void OnSetting();
    // What the window compares after the sheet (or its Apply) with the settings then.
    struct SheetBefore {
        std::uint32_t encode = 0;
        std::uint32_t justify = 0;
        std::uint32_t unzipEncode = 0;
        bool usedStore = false;
    };
    SheetBefore SettingsBeforeSheet() const;
    void TakeSettingsChange(const settings::SettingsChange& change, const SheetBefore& before);
    void RelayoutAfterSettings(bool reload);

    // Page turning.
    void NextPage();
    void PrevPage();
    void SetAutoScroll(bool on);
    void RestartAutoScroll();
    void OnScroll(int position);
    void PlaceScrollBar();
    void OnWheel(int notches);  // a page a notch

    // The pen on the page.
    void OnPenDown(int x, int y);
    void OnPenMove(int x, int y);
    void OnPenUp(int x, int y);
    void OpenFloatMenu(int x, int y);
    bool FloatCommandEnabled(int id) const;
    void PostCommand(int id);
    // The link tapped at (x, y) of the page view.
    void FollowLink(int x, int y);
    // A link of the page or of a note shown: a web link asks for the browser, a note pops
    // up by (x, y), any other is followed.
    void FollowLinkTo(bool toChapter, std::uint32_t target, QPoint at);
    bool ShowNote(bool toChapter, std::uint32_t target, QPoint at);
    // Link navigation (CReaderWndLinks.cpp).
    void OnLastLink();
    void OnReturn();
    bool ShowChapter(std::uint32_t chapter);
    // A web link of a chapter book, opened in the desktop's browser once the user agreed to
    // its address (CReaderWndWebLinks.cpp); false when `target` is no web link.
    bool FollowWebLink(std::uint32_t target);
    // "Contents" (CReaderWndContents.cpp): the table of contents; choosing an entry is a
    // link, so Last Link comes back.
    void OnContents();
    void UpdateContentsCommand();
    void UpdateLinkCommands();
    // Import Word and Note Files (CReaderWndImport.cpp).
    void ImportWordAndNotes();
    // Book Information (CReaderWndBookInfo.cpp).
    void OnBookInformation();
    void UpdateBookInfoCommand();
    void OpenNoteAtPage();
    // Notes (CReaderWndNotes.cpp).
    void OnAddNote();
    void OnNoteManagement();
    void OpenNoteWindow(annotations::NoteSession session);
    void OnNoteWindowEnded();
    // Ends an open note window as Done does, before its book goes.
    void FinishNoteWindow();
    view::PageHit HitTest(std::int32_t x, std::int32_t y) override;
    view::PageHit NearestTokenHit(std::int32_t x, std::int32_t y) override;
    void InvertRange(std::uint32_t a, std::uint32_t b) override;

    // The page for assistive technology (CReaderWndAccess.cpp): its text, name, language,
    // selection, caret and links, and the events that tell of a change to them.
    const view::PageText& ReadPage() override;
    std::uint64_t PageGeneration() const override { return pageGeneration_; }
    QString PageName() override;
    std::string PageLanguage() override;
    view::TextSpan PageSelection() override;
    void SelectOnPage(view::TextSpan span) override;
    std::int32_t PageCaret() override { return caret_; }
    void SetPageCaret(std::int32_t index) override;
    void PressPageLink(std::size_t index) override;
    // After ShowPage: the new page's name and text, and the caret at its start.
    void AnnouncePage();
    // After the pen or a command changed the selection.
    void AnnounceSelection();
    // F7 turns keyboard reading on and off; while it is on the arrows move the caret by
    // characters and lines (in the direction the page's lines run) and Home and End to the
    // line's ends. True when `event` was such a key.
    bool HandleCaretKey(QKeyEvent* event);
    void StepCaret(view::CaretStep step);
    // Gives the page view this window as its reading, and keeps the caret drawn.
    void BuildPageReading();
    // The caret as a bar inverted over the page at the caret's unit, while F7 has it on.
    void DrawCaret();
    void HideCaret();
    // Read aloud (CReaderWndSpeech.cpp): play/pause, stop, the next and previous sentence.
    void OnReadAloud();
    void OnStopReading();
    void OnNextSentence();
    void OnPrevSentence();
    // The engine and the reader over it, made the first time; false, and the user told
    // which packages to install, when there is no engine.
    bool ReadyToReadAloud();
    bool ReadingAloud() const;
    void UpdateReadAloudCommands();
    // The sentence being said, inverted as a selection is, on the page on screen.
    void PaintSpokenSentence(platform::Canvas& canvas);
    std::u16string_view TextToRead() override;
    std::string LanguageToRead() override;
    bool NextChapterToRead() override;
    void ShowSentence(std::uint32_t start, std::uint32_t end) override;
    void SentenceCleared() override;
    void NoVoiceFor(const std::string& lang) override;

    // The window's size, place and maximised state between runs (CReaderWndPlacement.cpp).
    void RestorePlacement();
    void SavePlacement(platform::Registry& registry) const;
    // The placement is written a moment after the window last moved or changed size, so
    // that a crash keeps it too, and a drag is not a write per pixel.
    void WatchPlacement();
    void PlacementChanged();
    // A dropped book replaces the one in hand, as one chosen on the Select Book screen does.
    void OpenDroppedBook(const QString& path);
    // The status line (CReaderWndStatus.cpp). Pagination still counting in the background
    // shows as "Page n of …": give StatusPlace no pageCount then.
    void BuildStatusLine();
    void UpdateStatusLine();
    std::u16string ChapterTitleNow();
    // The desktop's keys (CReaderWndKeys.cpp).
    void BuildDesktopKeys();
    // Tab reaches the toolbar's buttons and page box, F10 the menu bar, Ctrl+L Go To.
    void MakeBarsReachable();
    void OnLargerText();
    void OnSmallerText();
    void ShowChrome(bool shown);
    // Escape leaving full screen; true when `event` is done with.
    bool HandleDesktopKey(QKeyEvent* event);
    void StepFontSize(bool larger);
    // File > Open... and Open Recent (CReaderWndOpen.cpp).
    void BuildOpenCommands();
    void OnOpen();
    void OnClearRecent();
    // The book OpenBook has just shown heads Open Recent (a member: its archive).
    void NoteBookOpened();

    // Opens the book at `path` (the member chooser first for a zip archive).
    void OpenBook(std::string path);
    // The zip step of OpenBook: runs the member chooser over the archive at `archivePath`.
    // True when a member was unpacked and LastFile names the copy; otherwise the chooser
    // has ended the reader or led back to the Select Book screen.
    bool OpenZipMember(const std::string& archivePath);
    void CloseBook(bool saveAnnotations, bool removeTempCopy);
    // The whole page view, the scroll bar's strip included.
    platform::Rect PageViewRect() const;
    // The fonts and geometry for the settings and the page area as they are now.
    void BuildLayout();
    // After the page area changed size: the same text stays on screen.
    void OnPageResized();
    void PaintPage(platform::Canvas& canvas);
    // The page `step` pages after the current one, as PaintPage will paint it once current.
    bool PaintPageAhead(platform::Canvas& canvas, int step);
    void ShowPage();

    QString documentsDir_;
    // The book in hand, its pages and where the reader is in it.
    session::ReadingSession session_{settings::ReaderSettings::Instance()};
    QStackedWidget* screens_ = nullptr;
    PageView* pageView_ = nullptr;
    BookList* bookList_ = nullptr;
    QMenu* readingFileMenu_ = nullptr;
    QMenu* bookListFileMenu_ = nullptr;
    std::vector<QMenu*> readingMenus_;   // the reading screen's menu bar, File first
    std::vector<QMenu*> bookListMenus_;  // the Select Book screen's
    QToolBar* toolBar_ = nullptr;
    QLabel* pageBox_ = nullptr;
    OpenCommands* openCommands_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    PaintTiming* pageTiming_ = nullptr;      // QUIREL_TIMING: phases ending on screen
    StallWatch* stallWatch_ = nullptr;       // QUIREL_TIMING: the event loop's lateness
    int deferredCommand_ = 0;  // the command kept while pages are counted; 0 for none
    PaintTiming* bookListTiming_ = nullptr;
    std::multimap<int, QAction*> actions_;
    QRect normalGeometry_;
    bool maximizedBeforeFullScreen_ = false;

    bool bookListShown_ = false;
    bool fullScreenMode_ = false;
    bool appliedFullScreen_ = false;
    bool firstPaint_ = true;
    bool firstOpen_ = true;
    bool reopenPosted_ = false;  // a reopen of a book changed on disk is on its way
    // Encode was chosen in the settings sheet while no book was open: the next book opens
    // with it rather than with a detected one.
    bool encodeChosen_ = false;
    bool autoScrollOn_ = false;
    QTimer autoScrollTimer_;
    QTimer placementTimer_;
    bool scrollBarVisible_ = false;
    bool penPressed_ = false;  // a press on the page came before the lift to come
    int penDownX_ = 0;         // of that press: which page of a spread it was on
    bool floatMenuOpen_ = false;  // keeps a pen lift inside the menu from opening another
    bool quitting_ = false;
    bool forwardingKey_ = false;
    QString archivePath_;
    QString selectedText_;  // the selected text, inline codes removed
    view::PenInput pen_{*this};
    search::FindController find_{*this};
    // A chapter book's chapters joined, which Finding Collections' kept occurrences point
    // into; made again after every relayout, when the kept occurrences go too.
    std::optional<session::WholeBookText> wholeBook_;
    std::u16string searchedText_;  // a chapter converted for a search, not loaded
    platform::qt::QtFontMetrics fontMetrics_;
    // Answers for the open packaged book only; other books have no pictures.
    platform::qt::PackagePageImages pageImages_{session_.document()};
    ui::CNoteDlg* noteWindow_ = nullptr;
    // The page for assistive technology: its text, read when first asked for after a
    // change, the number of pages shown, what the last events told, and the caret.
    std::optional<view::PageText> pageText_;
    std::uint64_t pageGeneration_ = 1;
    QString announcedText_;
    view::TextSpan announcedSelection_;
    std::int32_t caret_ = 0;
    int caretTurn_ = 0;  // while a caret step turns the page: its direction
    bool caretMode_ = false;
    std::optional<platform::Rect> caretDrawn_;  // the bar inverted on screen, if any
    // Reading aloud, over the engine (declared before it, so gone after it).
    std::unique_ptr<platform::qt::QtSpeechEngine> speechEngine_;
    std::unique_ptr<speech::KanaReader> kana_;
    std::unique_ptr<speech::ReadAloud> reading_;
    bool turningChapterToRead_ = false;  // the chapter changes for reading aloud: it goes on
};

}  // namespace app
