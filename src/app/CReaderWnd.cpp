#include "app/CReaderWnd.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <array>
#include <utility>

#include "app/BookList.h"
#include "app/CZipChooser.h"
#include "app/DeleteToTrash.h"
#include "app/FloatMenu.h"
#include "app/OpenCommands.h"
#include "app/PageBox.h"
#include "app/PaintTiming.h"
#include "resources/DesktopTexts.h"
#include "ui/QtText.h"
#include "ui/WaitCursor.h"
#include "archive/UnzipFolder.h"
#include "book/BookFiles.h"
#include "book/BookPath.h"
#include "book/OpenFailure.h"
#include "app/PageView.h"
#include "app/StallWatch.h"
#include "platform/qt/Trash.h"
#include "platform/ForegroundFirst.h"
#include "platform/PhaseTimer.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/DamagedBookTexts.h"
#include "resources/MenuTable.h"
#include "resources/StringTable.h"
#include "settings/ReaderSettings.h"
#include "settings/StartupRules.h"
#include "ui/AboutDialog.h"
#include "ui/GoToDialog.h"
#include "layout/ScrollBarRoom.h"
#include "ui/UiText.h"
#include "view/InvertRange.h"
#include "platform/qt/QtSpeechEngine.h"
#include "view/PagePainter.h"
#include "view/PageTurnRules.h"
#include "view/SelectedText.h"
#include "resources/ShowMessage.h"

namespace app {
namespace {

using namespace resources;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

QString AppName() { return ui::UiString(kStrAppName); }

// The toolbar's image strip, in image order.
constexpr std::array<const char*, 12> kToolbarIcons = {
    ":/icons/find-next.svg",   ":/icons/bookmark.svg",  ":/icons/full-screen.svg",
    ":/icons/last-link.svg",   ":/icons/prev-page.svg", ":/icons/pages.svg",
    ":/icons/next-page.svg",   ":/icons/auto-scroll.svg", ":/icons/page-flip.svg",
    ":/icons/scroll-bar.svg",  ":/icons/contents.svg",   ":/icons/read-aloud.svg",
};

// Float menu commands that take the selection off the screen before they run; the others
// leave it shown until the next press or repaint takes it off.
bool HidesSelection(int command) {
    // 0 stands for a menu closed without a command, which takes the selection off as well.
    return command == 0 || command == kCmdAddHilight || command == kCmdCopy ||
           command == kCmdLookUp;
}

}  // namespace

const std::map<int, CReaderWnd::Handler>& CReaderWnd::Handlers() {
    static const std::map<int, Handler> handlers = {
        {kCmdOk, &CReaderWnd::OnOkClose},
        {kCmdSelectBook, &CReaderWnd::OnSelectBook},
        {kCmdHome, &CReaderWnd::OnHome},
        {kCmdFirstPage, &CReaderWnd::OnFirstPage},
        {kCmdLastPage, &CReaderWnd::OnLastPage},
        {kCmdFullScreen, &CReaderWnd::OnFullScreen},
        {kCmdLargerText, &CReaderWnd::OnLargerText},
        {kCmdSmallerText, &CReaderWnd::OnSmallerText},
        {kCmdClickForPageFlip, &CReaderWnd::OnClickForPageFlip},
        {kCmdAbout, &CReaderWnd::OnAbout},
        {kCmdExit, &CReaderWnd::OnExit},
        {kCmdCopy, &CReaderWnd::OnCopy},
        {kCmdDeleteThisBook, &CReaderWnd::OnDeleteBook},
        {kCmdBookmark, &CReaderWnd::OnBookmark},
        {kCmdAddBookmark, &CReaderWnd::OnBookmark},
        {kCmdAddHilight, &CReaderWnd::OnAddHilight},
        {kCmdHilightManagement, &CReaderWnd::OnHilightManagement},
        {kCmdAddNote, &CReaderWnd::OnAddNote},
        {kCmdNoteManagement, &CReaderWnd::OnNoteManagement},
        {kCmdSetting, &CReaderWnd::OnSetting},
        {kCmdFind, &CReaderWnd::OnFind},
        {kCmdFindNext, &CReaderWnd::OnFindNext},
        {kCmdFindingCollections, &CReaderWnd::OnFindingCollections},
        {kCmdDeleteTempUnzip, &CReaderWnd::OnDeleteTempUnzip},
        {kCmdPrevPage, &CReaderWnd::OnPrevPage},
        {kCmdNextPage, &CReaderWnd::OnNextPage},
        {kCmdAutoScroll, &CReaderWnd::OnAutoScroll},
        {kCmdScrollBar, &CReaderWnd::OnScrollBar},
        {kCmdPageBox, &CReaderWnd::OnPageBox},
        {kCmdLookUp, &CReaderWnd::OnLookUp},
        {kCmdLastLink, &CReaderWnd::OnLastLink},
        {kCmdReturn, &CReaderWnd::OnReturn},
        {kCmdBookInformation, &CReaderWnd::OnBookInformation},
        {kCmdContents, &CReaderWnd::OnContents},
        {kCmdImportWord, &CReaderWnd::ImportWordAndNotes},
        {kCmdOpen, &CReaderWnd::OnOpen},
        {kCmdClearRecent, &CReaderWnd::OnClearRecent},
        {kCmdReadAloud, &CReaderWnd::OnReadAloud},
        {kCmdStopReading, &CReaderWnd::OnStopReading},
        {kCmdNextSentence, &CReaderWnd::OnNextSentence},
        {kCmdPrevSentence, &CReaderWnd::OnPrevSentence},
    };
    return handlers;
}

CReaderWnd::CReaderWnd(const QString& documentsDir, QWidget* parent)
    : QMainWindow(parent), documentsDir_(documentsDir) {
    setObjectName("Quirel");
    // The desktop puts the program's name after every window's own title ("Story — Quirel").
    QGuiApplication::setApplicationDisplayName(AppName());
    setWindowTitle(AppName());
    setWindowIcon(QIcon(":/icons/quirel.svg"));

    screens_ = new QStackedWidget(this);
    pageView_ = new PageView(screens_);
    bookList_ = new BookList(documentsDir_, screens_);
    bookList_->SetFolder(QString::fromStdString(Settings().LastFolder));
    screens_->addWidget(pageView_);
    screens_->addWidget(bookList_);
    screens_->setCurrentWidget(pageView_);
    setCentralWidget(screens_);

    BuildMenus();
    BuildOpenCommands();
    BuildToolBar();
    BuildStatusLine();
    UpdateLinkCommands();
    UpdateBookInfoCommand();
    UpdateContentsCommand();
    for (QMenu* menu : bookListMenus_) menu->menuAction()->setVisible(false);
    // The desktop's find keys, on the menu items so that the menu shows them.
    ActionsFor(kCmdFind).front()->setShortcut(QKeySequence::Find);
    ActionsFor(kCmdFindNext).front()->setShortcut(QKeySequence::FindNext);
    ActionsFor(kCmdContents).front()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    session_.SetListener(this);
    session_.SetCountNotifier([this] {
        QMetaObject::invokeMethod(this, [this] { OnPagesCounted(); }, Qt::QueuedConnection);
    });
    stallWatch_ = new StallWatch(this);
    pageView_->SetPainter([this](platform::Canvas& canvas) { PaintPage(canvas); });
    BuildPageReading();
    pageView_->SetAheadPainter(
        [this](platform::Canvas& canvas, int step) { return PaintPageAhead(canvas, step); });
    connect(pageView_, &PageView::repainted, this, [this] { pen_.PageRepainted(); });
    connect(pageView_, &PageView::painted, this, &CReaderWnd::OnPagePainted, Qt::QueuedConnection);
    connect(pageView_, &PageView::painted, this, [] { platform::ReleaseBackgroundWork(); });
    pageTiming_ = new PaintTiming(pageView_);
    bookListTiming_ = new PaintTiming(bookList_->View()->viewport());
    connect(pageView_, &PageView::resized, this, &CReaderWnd::OnPageResized);
    connect(pageView_, &PageView::penDown, this, &CReaderWnd::OnPenDown);
    connect(pageView_, &PageView::penMove, this, &CReaderWnd::OnPenMove);
    connect(pageView_, &PageView::penUp, this, &CReaderWnd::OnPenUp);
    connect(pageView_, &PageView::wheelNotches, this, &CReaderWnd::OnWheel);
    scrollBar_ = new QScrollBar(pageView_);
    scrollBar_->setObjectName("pageScrollBar");
    scrollBar_->setFocusPolicy(Qt::NoFocus);  // the keys stay with the page
    scrollBar_->hide();
    connect(scrollBar_, &QScrollBar::valueChanged, this, &CReaderWnd::OnScroll);
    connect(&autoScrollTimer_, &QTimer::timeout, this, &CReaderWnd::NextPage);
    WatchPlacement();
    connect(bookList_, &BookList::itemChosen, this,
            [this](const QString& path) { OnBookListEvent(kEventItemChosen, path); });
    connect(bookList_, &BookList::itemDeleted, this,
            [this](const QString& path) { OnBookListEvent(kEventItemDeleted, path); });
    connect(bookList_, &BookList::folderChanged, this,
            [this](const QString& path) { OnBookListEvent(kEventFolderChanged, path); });

    BuildDesktopKeys();

    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
    normalGeometry_ = QRect(screen.topLeft() + QPoint(screen.width() / 8, screen.height() / 8),
                            size());
    setGeometry(normalGeometry_);
    RestorePlacement();
    setAcceptDrops(true);
}

CReaderWnd::~CReaderWnd() = default;

// One command may have several actions, in either File menu and on the tool bar; actions_ keeps
// them by command so that ActionsFor can reach them all, for instance to set their check marks
// together.
QAction* CReaderWnd::MakeAction(const QString& text, int command) {
    auto* action = new QAction(text, this);
    action->setData(command);
    action->setEnabled(HasHandler(command));
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    actions_.emplace(command, action);
    return action;
}

void CReaderWnd::BuildMenus() {
    const auto fill = [this](QMenu* top, std::span<const MenuItem> items) {
        QMenu* popup = nullptr;
        for (const MenuItem& item : items) {
            QMenu* into = item.level == 2 && popup ? popup : top;
            if (item.kind == MenuItem::Separator) {
                into->addSeparator();
            } else if (item.kind == MenuItem::Popup) {
                popup = top->addMenu(ui::UiText(item.text));
            } else {
                QAction* action = MakeAction(ui::UiText(item.text), item.command);
                if (item.greyed) action->setEnabled(false);
                if (item.command == kCmdClickForPageFlip || item.command == kCmdAutoScroll) {
                    action->setCheckable(true);
                    action->setChecked(item.command == kCmdClickForPageFlip && Settings().UseClick != 0);
                }
                into->addAction(action);
            }
        }
    };
    const auto bar = [&](std::span<const MenuBarMenu> menus, std::vector<QMenu*>& built) {
        for (const MenuBarMenu& menu : menus) {
            built.push_back(menuBar()->addMenu(ui::UiText(menu.title)));
            fill(built.back(), menu.items);
        }
    };
    bar(ReadingMenuBar(), readingMenus_);
    bar(BookListMenuBar(), bookListMenus_);
    readingFileMenu_ = readingMenus_.front();
    readingFileMenu_->setObjectName("readingFileMenu");
    bookListFileMenu_ = bookListMenus_.front();
    bookListFileMenu_->setObjectName("bookListFileMenu");
}

void CReaderWnd::BuildToolBar() {
    toolBar_ = addToolBar(ui::UiText(kFileMenuTitle));
    toolBar_->setObjectName("readingToolBar");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(16, 16));
    const QStringList tips = ui::UiStringList(kStrToolTips);
    for (const ToolbarButton& button : ReadingToolbar()) {
        QString tip = tips.value(button.toolTipIndex);
        if (button.command == kCmdPages) {
            // The page-number box stands where the disabled "Pages" button is.
            auto* box = new PageBox(toolBar_);
            connect(box, &PageBox::clicked, this, [this] { OnCommand(kCmdPageBox); });
            pageBox_ = box;
            pageBox_->setObjectName("pageBox");
            pageBox_->setToolTip(tip);
            pageBox_->setEnabled(HasHandler(kCmdPageBox));
            toolBar_->addWidget(pageBox_);
            continue;
        }
        QAction* action = MakeAction(tip, button.command);
        action->setIcon(QIcon(kToolbarIcons[button.image]));
        action->setToolTip(tip);
        if (!button.enabled) action->setEnabled(false);
        if (button.command == kCmdClickForPageFlip || button.command == kCmdAutoScroll ||
            button.command == kCmdReadAloud)
            action->setCheckable(true);
        if (button.command == kCmdClickForPageFlip) action->setChecked(Settings().UseClick != 0);
        toolBar_->addAction(action);
    }
}

std::vector<QAction*> CReaderWnd::ActionsFor(int id) const {
    std::vector<QAction*> found;
    auto [first, last] = actions_.equal_range(id);
    for (auto it = first; it != last; ++it) found.push_back(it->second);
    return found;
}

bool CReaderWnd::HasHandler(int id) const { return Handlers().count(id) != 0; }

// A true result from WaitForPages ends the call before the handler runs. An id that is not in the
// table does nothing.
void CReaderWnd::OnCommand(int id) {
    if (WaitForPages(id)) return;
    auto it = Handlers().find(id);
    if (it != Handlers().end()) (this->*(it->second))();
}

void CReaderWnd::SetCaption(const QString& text) { setWindowTitle(text); }

void CReaderWnd::ShowBookList(bool show, bool adjustFullScreen) {
    bookListShown_ = show;
    if (show) Settings().LastFile.clear();
    if (adjustFullScreen && fullScreenMode_) ApplyFullScreen(!show);
    for (QMenu* menu : readingMenus_) menu->menuAction()->setVisible(!show);
    for (QMenu* menu : bookListMenus_) menu->menuAction()->setVisible(show);
    toolBar_->setVisible(!show);
    if (show) {
        bookListTiming_->Arm("select-book", platform::MonotonicNanoseconds());
        screens_->setCurrentWidget(bookList_);
        bookList_->Refresh();
        bookList_->setFocus();
        SetCaption(AppName());
    } else {
        screens_->setCurrentWidget(pageView_);
        pageView_->setFocus();
    }
}

void CReaderWnd::ApplyFullScreen(bool on) {
    if (on == appliedFullScreen_) return;
    ShowChrome(!on);
    if (on) {
        maximizedBeforeFullScreen_ = isMaximized();
        normalGeometry_ = maximizedBeforeFullScreen_ ? normalGeometry() : geometry();
        showFullScreen();
    } else if (maximizedBeforeFullScreen_) {
        showMaximized();
    } else {
        showNormal();
        setGeometry(normalGeometry_);
    }
    appliedFullScreen_ = on;
}

// Runs after each paint of the page view, but DeferredFirstOpen lowers firstPaint_, so the start
// happens once.
void CReaderWnd::OnPagePainted() {
    if (firstPaint_ && !session_.IsOpen()) DeferredFirstOpen();
}

void CReaderWnd::DeferredFirstOpen() {
    // Lowered first: until then OnPageResized ignores resizes, and the calls below can cause both
    // resizes and paints.
    firstPaint_ = false;
    fullScreenMode_ = Settings().FullScreen != 0;
    // Full screen is asked for before the layout takes the page area. A later resize is caught by
    // OnPageResized.
    if (fullScreenMode_) ApplyFullScreen(true);
    BuildLayout();
    // An empty LastFile means that the reader was last left at the book list, and it starts there
    // again.
    if (Settings().LastFile.empty()) {
        ShowBookList(true, true);
        return;
    }
    bookListShown_ = false;
    if (fullScreenMode_) ApplyFullScreen(true);
    ShowBookList(false, false);
    OpenBook(Settings().LastFile);
}

void CReaderWnd::OnBookListEvent(int code, const QString& path) {
    switch (code) {
        case kEventItemChosen:
            Settings().LastFile = path.toStdString();
            bookListShown_ = false;
            if (fullScreenMode_) ApplyFullScreen(true);
            ShowBookList(false, false);
            OpenBook(Settings().LastFile);
            break;
        case kEventItemDeleted: {
            std::string bookPath = path.toStdString();
            if (bookPath.find('.') != std::string::npos)
                platform::qt::MoveToTrash(book::SideFilePath(bookPath));
            openCommands_->Forget(bookPath);
            if (fullScreenMode_) ApplyFullScreen(false);
            break;
        }
        case kEventFolderChanged:
            Settings().LastFolder = path.toStdString();
            if (fullScreenMode_) ApplyFullScreen(false);
            break;
        default: break;
    }
}

// Takes the path by value, since callers pass Settings().LastFile, which the zip step replaces and
// ShowBookList clears. An archive is first turned into one unpacked member; then the session opens
// the file and the first page is shown. On failure the reader ends at the book list with
// archivePath_ empty. The caller has closed the previous book.
void CReaderWnd::OpenBook(std::string path) {
    const std::int64_t openStart = platform::MonotonicNanoseconds();
    platform::PhaseTimer timer("open");
    settings::ReaderSettings& s = Settings();
    // The first open keeps the IsZip value found in the settings, so the book reopened at start
    // keeps its mark. Later opens clear it, and OpenZipMember sets it again for a member.
    if (!firstOpen_) s.IsZip = 0;
    if (book::HasZipExtension(path)) {
        // False means that the chooser led elsewhere, to the book list or out of the program, and
        // that has already been carried out.
        if (!OpenZipMember(path)) return;
        path = s.LastFile;  // the unpacked copy
    }
    firstOpen_ = false;
    stallWatch_->Start();
    platform::HoldBackgroundWork();  // until the first page is painted
    ui::WaitCursor wait;
    session::OpenOptions how;
    // The chosen encoding counts for one open: the flag is handed over and lowered, so the next
    // book is not opened with it.
    how.encodeChosen = encodeChosen_;
    encodeChosen_ = false;
    if (!book::OpenOrTell(path, [&] { return session_.Open(path, how) == session::OpenResult::kOpened; })) {
        stallWatch_->Stop();
        archivePath_.clear();  // a member that failed leads back to the book list, not its archive
        UpdateLinkCommands();
        ShowBookList(true, true);
        return;
    }
    UpdateLinkCommands();
    if (s.ShowTitle) SetCaption(QString::fromStdString(session_.document().title));
    UpdateBookInfoCommand();
    NoteBookOpened();
    UpdateContentsCommand();
    ShowPage();
    // openStart was taken at the top, so for an archive this time includes the user's stay in the
    // chooser.
    pageTiming_->Arm("first-page", openStart);
}

void CReaderWnd::TextReplaced() {
    find_.TextReplaced();
    if (reading_ && !turningChapterToRead_) reading_->TextReplaced();
}

void CReaderWnd::Relaid() {
    find_.Relaid();
    // A long book can be relaid while its pages are still being counted, and the watch keeps
    // running then; a relayout with no count under way ends it.
    if (!session_.Counting()) stallWatch_->Stop();
    wholeBook_.reset();
}

// Called inside a chapter load: the reopen waits until that call has returned.
void CReaderWnd::BookChangedOnDisk() {
    // Several notices before the posted call runs lead to one reopen and one message.
    if (reopenPosted_) return;
    reopenPosted_ = true;
    QMetaObject::invokeMethod(this, [this] { ReopenChangedBook(); }, Qt::QueuedConnection);
}

void CReaderWnd::ReopenChangedBook() {
    reopenPosted_ = false;
    // Asked again here because the book may have been closed or replaced between the notice and
    // this queued call.
    if (!session_.IsOpen() || !session_.ChangedOnDisk()) return;
    // A copy, because the path is still needed after CloseBook has closed the session.
    const std::string path = session_.bookPath();
    platform::ShowMessageText(resources::Shown(resources::kBookChangedOnDisk) + path,
                              platform::MessageIcon::Warning);
    // Notes are saved, but a temporary copy stays on disk: it is the very file that is opened
    // again next.
    CloseBook(true, false);
    OpenBook(path);
}

void CReaderWnd::Relayout() { session_.Relayout(); }

std::span<const char16_t> CReaderWnd::Text() const { return session_.Text(); }

platform::Rect CReaderWnd::PageViewRect() const { return {0, 0, pageView_->width(), pageView_->height()}; }

void CReaderWnd::BuildLayout() {
    session_.SetFonts(fontMetrics_);
    session_.SetPageArea(PageViewRect(), scrollBarVisible_);
}

void CReaderWnd::OnPageResized() {
    if (firstPaint_) return;  // the first open lays the page out for the size it finds
    // The resizes of the window's first showing settle after the first open, at the size
    // that open laid out for: paginating a long book again would change nothing.
    if (!session_.SetPageArea(PageViewRect(), scrollBarVisible_)) return;
    if (!session_.IsOpen()) return;
    platform::HoldBackgroundWork();
    session_.RelayoutKeepingPlace();
    ShowPage();
}

void CReaderWnd::PaintPage(platform::Canvas& canvas) { PaintPageAhead(canvas, 0); }

bool CReaderWnd::PaintPageAhead(platform::Canvas& canvas, int step) {
    const std::int32_t page = Layout().currentPage() + step * Layout().PagesShown();
    if (step != 0 && (!session_.IsOpen() || page < 0 || page >= Layout().pageCount())) return false;
    const std::vector<view::HighlightRange> highlights =
        session_.annotations().hilights.RangesOf(session_.currentChapter());
    view::PaintPage(canvas, pageImages_, Layout(), Text(), highlights, page);
    if (step == 0) PaintSpokenSentence(canvas);
    return true;
}

void CReaderWnd::ShowPage() {
    pageTiming_->Arm("page-shown", platform::MonotonicNanoseconds());
    pen_.PageChanged();
    selectedText_.clear();
    pageBox_->setText(!session_.IsOpen()    ? QString()
                      : session_.Counting() ? ui::UiText(resources::kTextPagesCounting)
                                            : QString::number(session_.Progress()));
    UpdateStatusLine();
    PlaceScrollBar();
    pageView_->Repaint();
    AnnouncePage();
}

// Lets the user pick a member and sorts out the three ways the chooser can end. True means a
// member was chosen and OpenBook will read its path from LastFile. archivePath_ then remembers the
// archive, so that OK and Select Book lead back to it.
bool CReaderWnd::OpenZipMember(const std::string& archivePath) {
    settings::ReaderSettings& s = Settings();
    const QString archive = QString::fromStdString(archivePath);
    const int result = CZipChooser(this, archivePath).Run();
    activateWindow();  // the keyboard comes back to the main window, whatever the result
    if (result == kZipMemberOpened) {
        archivePath_ = archive;
        s.IsZip = 1;
        // At the program's start no book has been shown yet, so the window and the layout are made
        // ready again after the chooser has been on screen.
        if (firstOpen_ && fullScreenMode_) {
            ApplyFullScreen(true);
            BuildLayout();
        }
        return true;
    }
    if (result == kZipExit) {
        // Stored before leaving, with LastFile as it stands, since that is where the next start
        // begins.
        if (platform::Registry* registry = platform::CurrentServices().registry)
            s.SaveLastFile(*registry);
        OnExit();
        return false;
    }
    archivePath_.clear();
    s.LastFile.clear();
    ShowBookList(true, true);
    return false;
}

void CReaderWnd::OnDeleteTempUnzip() { archive::AskDeleteTempUnzipFiles(Settings().UnzipPath); }

void CReaderWnd::CloseBook(bool saveAnnotations, bool removeTempCopy) {
    // The page of the sentence last said is the reading place the side file keeps.
    if (reading_) reading_->TextReplaced();
    FinishNoteWindow();
    stallWatch_->Stop();
    deferredCommand_ = 0;
    // Saved before the temporary copy goes, so that deleting its side file is the last word.
    session_.Close(saveAnnotations);
    if (removeTempCopy) book::DeleteTempCopy(Settings(), session_.annotations().SideFile());
    UpdateBookInfoCommand();
    UpdateContentsCommand();
    ShowPage();
}

void CReaderWnd::OnDeleteBook() {
    if (!AskDeleteToTrash()) return;
    CloseBook(false, true);
    std::vector<std::string> sideFiles = session_.annotations().SideFilePaths();
    sideFiles.push_back(session_.sideFilePath());
    const std::string book = Settings().LastFile;
    if (MoveBookToTrash(book, sideFiles)) openCommands_->Forget(book);
    // The member is gone: OK and Select Book lead to the book list, not back into the archive.
    archivePath_.clear();
    ShowBookList(true, true);
}

// Does nothing without a book, which also covers OnLastPage when there are no pages and it asks
// for -1. The page number is passed on as it is.
void CReaderWnd::GoToPage(int page) {
    if (!session_.IsOpen()) return;
    session_.GoToPage(page);
    ShowPage();
}

void CReaderWnd::Shutdown() {
    // With the list in front, the book has already been closed by whatever led there. Otherwise
    // the notes are saved and the temporary copy is kept, because LastFile may name it for the
    // next start.
    if (!bookListShown_) CloseBook(true, false);
    platform::Registry* registry = platform::CurrentServices().registry;
    if (!registry) return;
    Settings().SaveLastFile(*registry);
    Settings().SaveLastFolder(*registry);
    SavePlacement(*registry);
}

// Goes one level up: from a zip member to its archive's chooser, from a plain book to the list,
// and from the list out of the program.
void CReaderWnd::OnOkClose() {
    if (!archivePath_.isEmpty()) {
        CloseBook(true, true);
        Settings().LastFile = archivePath_.toStdString();
        // LastFile now names the archive, so OpenBook shows the chooser again.
        OpenBook(Settings().LastFile);
        return;
    }
    // Saved before ShowBookList below clears LastFile, so the registry keeps the book being left.
    if (platform::Registry* registry = platform::CurrentServices().registry)
        Settings().SaveLastFile(*registry);
    if (bookListShown_) {
        OnExit();
        return;
    }
    CloseBook(true, true);
    ShowBookList(true, true);
}

void CReaderWnd::OnSelectBook() {
    CloseBook(true, true);
    Settings().LastFile.clear();
    if (!archivePath_.isEmpty()) {
        Settings().LastFile = archivePath_.toStdString();
        OpenBook(Settings().LastFile);
        return;
    }
    ShowBookList(true, true);
}

// Goes to the start of the book, where OnFirstPage goes to the start of the chapter. From a later
// chapter it loads chapter 0; if that fails, or the book is there already, it falls back to page 0
// of the current chapter.
void CReaderWnd::OnHome() {
    if (!session_.IsOpen() || session_.currentChapter() == 0 || !ShowChapter(0)) GoToPage(0);
}
void CReaderWnd::OnFirstPage() { GoToPage(0); }
void CReaderWnd::OnLastPage() { GoToPage(Layout().pageCount() - 1); }

void CReaderWnd::OnFullScreen() {
    fullScreenMode_ = !fullScreenMode_;
    ApplyFullScreen(fullScreenMode_);
}

void CReaderWnd::OnClickForPageFlip() {
    Settings().UseClick = Settings().UseClick ? 0 : 1;
    // The menu item and the button are separate actions, so both marks are set from the setting.
    for (QAction* action : ActionsFor(kCmdClickForPageFlip)) action->setChecked(Settings().UseClick != 0);
}

void CReaderWnd::OnAbout() {
    ui::AboutDialog dialog(this);
    dialog.Run();
}

// Exit, OK on the list, the chooser and the close button all arrive here; the flag lets
// quitRequested go out once. Nothing is saved here: Shutdown does that.
void CReaderWnd::OnExit() {
    if (quitting_) return;
    quitting_ = true;
    hide();
    emit quitRequested(0);
}

void CReaderWnd::OnCopy() {
    if (selectedText_.isEmpty()) return;
    QString text = selectedText_;
    // The pairs are replaced first: "a\r\nb" becomes "a\nb", while turning single '\r' first would
    // leave two line ends there.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    QApplication::clipboard()->setText(text);
}

void CReaderWnd::keyPressEvent(QKeyEvent* event) {
    if (bookListShown_) {
        // Keys belong to the list; one the list passes back up is not sent to it again.
        if (forwardingKey_) return;
        forwardingKey_ = true;
        QApplication::sendEvent(bookList_->View(), event);
        forwardingKey_ = false;
        return;
    }
    if (HandleDesktopKey(event) || HandleCaretKey(event)) {
        event->accept();
        return;
    }
    switch (event->key()) {
        // The action key is Backspace on the desktop, as in a browser: Enter, pressed by
        // habit, reads on.
        case Qt::Key_Backspace:
            if (Settings().ActionKey) OnCommand(kCmdLastLink);
            break;
        case Qt::Key_Up:
        case Qt::Key_PageUp: OnCommand(kCmdPrevPage); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_Space: OnCommand(kCmdNextPage); break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            bool forward = view::ArrowTurnsForward(Layout().geometry(), event->key() == Qt::Key_Right);
            OnCommand(forward ? kCmdNextPage : kCmdPrevPage);
            break;
        }
        case Qt::Key_Home: OnCommand(kCmdFirstPage); break;
        case Qt::Key_End: OnCommand(kCmdLastPage); break;
        default: break;
    }
    event->accept();
}

void CReaderWnd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) OnActivate(isActiveWindow());
    if (event->type() == QEvent::WindowStateChange) PlacementChanged();
    QMainWindow::changeEvent(event);
}

// Leaving the window stops auto scroll for good, and coming back does not start it again. Full
// screen is given up while another program is in front but fullScreenMode_ stays set, so the
// return restores it, unless the book list is showing.
void CReaderWnd::OnActivate(bool active) {
    if (!active) {
        if (session_.IsOpen()) {
            SetAutoScroll(false);
            autoScrollOn_ = false;
        }
        // One of the reader's own dialogs taking the keyboard is no switch to another
        // program: full screen stays.
        if (fullScreenMode_ && !QApplication::activeWindow()) ApplyFullScreen(false);
        return;
    }
    if (fullScreenMode_ && !bookListShown_) ApplyFullScreen(true);
}

void CReaderWnd::closeEvent(QCloseEvent* event) {
    // The desktop's close button ends the reader, as Exit does.
    event->accept();
    OnExit();
}

// Each notch is one command: 3 turns three pages on, -2 turns two back, and 0 does nothing. Going
// through OnCommand lets WaitForPages look at each turn.
void CReaderWnd::OnWheel(int notches) {
    for (; notches > 0; --notches) OnCommand(kCmdNextPage);
    for (; notches < 0; ++notches) OnCommand(kCmdPrevPage);
}

// A spread turns both its pages.
void CReaderWnd::NextPage() {
    const std::int32_t next = Layout().currentPage() + Layout().PagesShown();
    if (next < Layout().pageCount()) {
        GoToPage(next);
        return;
    }
    if (TurnPastPagesAhead()) return;
    if (session_.NextChapter()) return ShowPage();
    if (!autoScrollOn_) return;
    autoScrollOn_ = false;
    SetAutoScroll(false);
}

void CReaderWnd::PrevPage() {
    if (Layout().currentPage() > 0) {
        GoToPage(Layout().currentPage() - Layout().PagesShown());
        return;
    }
    if (session_.Counting()) {
        deferredCommand_ = kCmdPrevPage;
        return;
    }
    if (session_.PreviousChapter()) ShowPage();
}

void CReaderWnd::OnPrevPage() {
    PrevPage();
    RestartAutoScroll();
}

void CReaderWnd::OnNextPage() {
    NextPage();
    RestartAutoScroll();
}

// Sets the timer and the check marks but not autoScrollOn_, which the callers keep themselves.
// Starting a running timer begins its period anew, with the speed now in the settings;
// RestartAutoScroll relies on that.
void CReaderWnd::SetAutoScroll(bool on) {
    if (on)
        autoScrollTimer_.start(view::AutoScrollPeriodMs(Settings().AutoScroll));
    else
        autoScrollTimer_.stop();
    for (QAction* action : ActionsFor(kCmdAutoScroll)) action->setChecked(on);
}

// A page turned by hand starts the wait for the next automatic turn afresh.
void CReaderWnd::RestartAutoScroll() {
    if (autoScrollOn_) SetAutoScroll(true);
}

void CReaderWnd::OnAutoScroll() {
    autoScrollOn_ = !autoScrollOn_;
    SetAutoScroll(autoScrollOn_);
}

void CReaderWnd::OnScrollBar() {
    // Flipped first, because PageClientRect reads it to find the new page area.
    scrollBarVisible_ = !scrollBarVisible_;
    OnPageResized();  // the page makes room for the bar, or takes the room back
    // Called here as well because OnPageResized can return before it reaches ShowPage, for example
    // when the area has not changed.
    PlaceScrollBar();
}

void CReaderWnd::PlaceScrollBar() {
    const layout::PageGeometry& g = Layout().geometry();
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setOrientation(g.scrollBarVertical ? Qt::Vertical : Qt::Horizontal);
    // With the first page at the right end, the wheel reads on when turned towards the reader.
    scrollBar_->setInvertedControls(!g.scrollBarVertical);
    const platform::Rect bar = layout::ScrollBarInItsStrip(g);
    scrollBar_->setGeometry(bar.left, bar.top, bar.Width(), bar.Height());
    if (session_.document().chapterBook) {
        // A chapter book's bar runs over the whole book, in percent.
        scrollBar_->setRange(0, 100);
        scrollBar_->setValue(view::BookScrollPosition(g, session_.Progress()));
    } else {
        scrollBar_->setRange(0, std::max(0, Layout().pageCount() - 1));
        scrollBar_->setValue(Layout().ScrollPosition());
    }
    scrollBar_->setPageStep(1);
    scrollBar_->setVisible(scrollBarVisible_ && session_.IsOpen());
    scrollBar_->setEnabled(!session_.Counting());
}

void CReaderWnd::OnScroll(int position) {
    if (session_.document().chapterBook) {
        const int percent = view::BookScrollPosition(Layout().geometry(), position);
        if (percent == session_.Progress()) return;
        session_.GoToPercent(percent);
        ShowPage();
        return;
    }
    const std::int32_t page = view::PageAtScrollPosition(Layout(), position);
    if (page != Layout().currentPage()) GoToPage(page);
}

void CReaderWnd::OnPageBox() {
    if (!session_.IsOpen()) return;
    ui::GoToDialog dialog(this, session_.Progress());
    if (dialog.Run() != QDialog::Accepted) return;
    session_.GoToPercent(dialog.Value());
    ShowPage();
}

void CReaderWnd::OnLookUp() {
    const std::string& program = settings::DictionaryInfo::Instance().dictionaryExePath;
    if (selectedText_.isEmpty() || program.empty()) return;
    // "--" ends the options: a selection that starts with '-' stays the word to look up.
    QProcess::startDetached(QString::fromStdString(program), {QStringLiteral("--"), selectedText_});
}

view::PageHit CReaderWnd::HitTest(std::int32_t x, std::int32_t y) {
    return view::HitTest(Layout(), Text(), x, y);
}

view::PageHit CReaderWnd::NearestTokenHit(std::int32_t x, std::int32_t y) {
    return view::NearestTokenHit(Layout(), Text(), x, y);
}

void CReaderWnd::InvertRange(std::uint32_t a, std::uint32_t b) {
    pageView_->DrawOver(
        [&](platform::Canvas& canvas) { view::InvertRange(canvas, Layout(), Text(), a, b); });
}

// The pen works on the page as it is on screen, so a page still waiting to be painted is
// painted before the pen inverts anything on it.
void CReaderWnd::OnPenDown(int x, int y) {
    if (!session_.IsOpen()) return;
    penPressed_ = true;
    penDownX_ = x;
    pageTiming_->Disarm("pen-move");  // a drag before that drew nothing times nothing
    pageView_->EnsurePainted();
    pen_.Down(x, y, Settings().UseClick != 0);
}

void CReaderWnd::OnPenMove(int x, int y) {
    if (!session_.IsOpen()) return;
    pageTiming_->Arm("pen-move", platform::MonotonicNanoseconds());
    pageView_->EnsurePainted();
    pen_.Move(x, y);
    AnnounceSelection();
}

void CReaderWnd::OnPenUp(int x, int y) {
    // The lift of a click that began elsewhere (the one that opened a zip member, say) is
    // no click on the page.
    if (!session_.IsOpen() || !std::exchange(penPressed_, false)) return;
    pageTiming_->Disarm("pen-move");
    pageView_->EnsurePainted();
    switch (pen_.Up(x, y, Settings().UseClick != 0, Layout().geometry())) {
        case view::PenUp::NextPage: NextPage(); break;
        case view::PenUp::PrevPage: PrevPage(); break;
        case view::PenUp::OpenNote: OpenNoteAtPage(); break;
        case view::PenUp::FollowLink: FollowLink(x, y); break;
        case view::PenUp::ClearSelectedText: selectedText_.clear(); break;
        case view::PenUp::FloatMenu:
            AnnounceSelection();
            OpenFloatMenu(x, y);
            break;
    }
}

void CReaderWnd::OpenFloatMenu(int x, int y) {
    selectedText_ =
        QString::fromStdU16String(view::SelectedText(Text(), pen_.selStart(), pen_.selEnd()));
    if (floatMenuOpen_) {
        floatMenuOpen_ = false;
        return;
    }
    floatMenuOpen_ = true;
    FloatMenu menu(this, [this](int id) { return FloatCommandEnabled(id); });
    const int command = menu.Choose(pageView_->mapToGlobal(QPoint(x, y)));
    floatMenuOpen_ = false;
    if (HidesSelection(command)) {
        pageView_->EnsurePainted();
        pen_.HideSelection();
        AnnounceSelection();
    }
    if (command == kCmdFindingCollections) find_.CollectSelection(selectedText_.toStdU16String());
    if (command != 0) PostCommand(command);
}

bool CReaderWnd::FloatCommandEnabled(int id) const {
    // Looking up needs a dictionary as well as a handler; the other commands need just the
    // handler.
    if (id == kCmdLookUp && !settings::DictionaryInfo::Instance().dictionaryAvailable) return false;
    return HasHandler(id);
}

// The menu's command runs once the pen's lift is over, as a command from the menu bar does.
void CReaderWnd::PostCommand(int id) {
    QMetaObject::invokeMethod(this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

}  // namespace app
