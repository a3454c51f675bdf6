// The zip member chooser driven as a user would: its list, a choice by click or Enter,
// the way back from a member to the list, Exit, and its delete commands.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>

#include "app/BookList.h"
#include "app/CZipChooser.h"
#include "settings/ZipNameChoice.h"
#include "platform/Utf.h"
#include "codec/Decoders.h"
#include "book/EncodedText.h"
#include "app/PageView.h"
#include "archive/UnpackPlace.h"
#include "archive/ZipListFormat.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/ZipFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace resources;
using testing_support::FileExists;
using testing_support::ReadFile;

// Runs the zip chooser inside the real window and checks what it lists, what a choice opens and
// where the reader goes afterwards. Opening an archive raises the chooser as a modal dialog; the
// fixture's hook shows it, records a ChooserView and runs the next script queued with Then.
// Scripts and answers must therefore be queued before the call that raises the dialog. The number
// of recorded views tells how often the chooser ran, which is how the tests see whether the
// archive's list came back.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// What one run of the chooser showed.
struct ChooserView {
    QString caption;
    QStringList headers;
    std::vector<QStringList> rows;  // name, size, ratio
    std::array<int, 3> widths{};
    // What ZipColumnWidths gives for the viewport's width at the same moment, so the comparison
    // holds for any dialog size.
    std::array<int, 3> expectedWidths{};
};

// Gives null for a row the list does not have, so callers must keep to the rows listed.
QTreeWidgetItem* Row(app::CZipChooser& chooser, int row) {
    return chooser.List()->topLevelItem(row);
}

// Item views take mouse events on their viewport, and visualItemRect is in that viewport's
// coordinates, so the click has to be sent there.
void ClickRow(app::CZipChooser& chooser, int row) {
    QTreeWidget* list = chooser.List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(Row(chooser, row)).center());
}

// Opens the row as a desktop list opens one: a double click, sent as the desktop sends it
// (press, release, double-click press, release).
void DoubleClickRow(app::CZipChooser& chooser, int row) {
    QTreeWidget* list = chooser.List();
    const QPoint at = list->visualItemRect(Row(chooser, row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // kZipClosed also means that nothing has been chosen yet. The last release is sent only while
    // that holds, because a double click that opened a member has already ended the list.
    if (chooser.result() == app::kZipClosed) QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

void EnterOnRow(app::CZipChooser& chooser, int row) {
    // Enter acts on the current row, so the row is made current first.
    chooser.List()->setCurrentItem(Row(chooser, row));
    QTest::keyClick(chooser.List(), Qt::Key_Return);
}

void PressOk(app::CZipChooser& chooser) {
    QPushButton* ok = chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Finds the item by the command number kept in its data and triggers it without opening the menu.
// A command with no item fails the test but does not stop it.
void TriggerMenu(app::CZipChooser& chooser, int command) {
    for (QAction* action : chooser.FileMenu()->actions()) {
        if (action->data().toInt() == command) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no menu item for " << command;
}

class ZipChooserTest : public testing_support::AppFixture {
protected:
    using Script = std::function<void(app::CZipChooser&)>;

    void SetUp() override {
        AppFixture::SetUp();
        // A copy taken at the start, so the paths built from it stay the same when a test replaces
        // the settings.
        unzipPath_ = Settings().UnzipPath;
        // The chooser goes to the scripts and every other dialog to the fixture, so a question
        // asked from inside a script still gets its queued answer.
        platform::qt::SetModalHook([this](QDialog& dialog) {
            auto* chooser = qobject_cast<app::CZipChooser*>(&dialog);
            if (chooser) return RunChooser(*chooser);
            return AnswerDialog(dialog);
        });
    }

    // Each run of the chooser takes the next script; with none left it is closed.
    void Then(Script script) { scripts_.push_back(std::move(script)); }

    std::string WriteArchive(const std::vector<archive_testing::ZipMemberSpec>& members,
                             const std::string& name = "books.zip") {
        const std::string path = documents_ + "/" + name;
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(archive_testing::WriteZip(path, members));
        return path;
    }
    // Opens `path` as a choice on the Select Book screen.
    void OpenFromList(const std::string& path) {
        window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(path));
    }

    // Where a member of the archive `archiveName` of the documents folder is unpacked.
    std::string CopyOf(const std::string& member, const std::string& archiveName = "books.zip") const {
        // The unzip path is joined without a separator, so it has to end in one. The folder name
        // is made from the archive's full path, so `archiveName` must be the name given to
        // WriteArchive.
        return unzipPath_ + archive::ArchiveFolderName(documents_ + "/" + archiveName) + "/" + member;
    }

    std::string unzipPath_;
    // Gets one entry for each run of the chooser, in order; tests that loop clear it so that a
    // count starts again from 0.
    std::vector<ChooserView> views_;

private:
    int RunChooser(app::CZipChooser& chooser) {
        // The list must really be on screen, since column widths and the places of rows to click
        // depend on a finished layout.
        chooser.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        // Recorded before the script runs, so the view shows the list untouched.
        views_.push_back(Look(chooser));
        if (!scripts_.empty()) {
            Script script = std::move(scripts_.front());
            // Taken off the queue before it runs, so a chooser raised meanwhile would get the next
            // script and not this one again.
            scripts_.pop_front();
            script(chooser);
        }
        chooser.hide();
        // This becomes the dialog's result for the window: what the script chose, or the closed
        // state if it chose nothing.
        return chooser.result();
    }

    static ChooserView Look(app::CZipChooser& chooser) {
        ChooserView view;
        QTreeWidget* list = chooser.List();
        view.caption = chooser.windowTitle();
        for (int c = 0; c < 3; ++c) {
            view.headers << list->headerItem()->text(c);
            view.widths[c] = list->columnWidth(c);
        }
        view.expectedWidths = archive::ZipColumnWidths(list->viewport()->width());
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = list->topLevelItem(r);
            view.rows.push_back({item->text(0), item->text(1), item->text(2)});
        }
        return view;
    }

    // First in, first out, so the scripts run in the order of the Then calls.
    std::deque<Script> scripts_;
};

const std::string kBook = "Once upon a time there was a book in an archive.\n";

// Only three of these six are expected in the list: Book.TXT, c.Html and x.qrk, as rows 0, 1 and
// 2. The others have no extension, an extension that is not a book's, or no content. The mixed
// case of "TXT" and "Html" checks that the case of an extension does not matter.
std::vector<archive_testing::ZipMemberSpec> ShelfMembers() {
    return {{"Book.TXT", kBook},
            {"readme", "not a book"},
            {"pic.jpg", "jpeg"},
            {"e.txt", ""},
            {"a/b/c.Html", std::string(1500, 'h')},
            {"x.qrk", std::string(2000, 'q'), true}};
}

TEST_F(ZipChooserTest, ListsTheBookMembersInThreeColumns) {
    for (std::uint32_t showTitle : {1u, 0u}) {
        SCOPED_TRACE(showTitle);
        Settings().ShowTitle = showTitle;
        StartWindow();
        views_.clear();
        // OK without a choice only closes the list, so the test ends on the Select Book screen
        // with no book remembered.
        Then(PressOk);
        OpenFromList(WriteArchive(ShelfMembers(), "Shelf.ZIP"));
        ASSERT_EQ(views_.size(), 1u);
        const ChooserView& view = views_[0];
        EXPECT_EQ(view.caption.toStdString(), showTitle ? "Shelf.ZIP" : "Quirel");
        EXPECT_EQ(view.headers, (QStringList{"File Name", "File Size", "Ratio"}));
        ASSERT_EQ(view.rows.size(), 3u);
        // The 49 bytes of kBook show as 0KB, while 1500 and 2000 bytes both show as 2KB. The ratio
        // cell stands for itself here, so this line fixes only the name and the size.
        EXPECT_EQ(view.rows[0], (QStringList{"Book.TXT", "0KB", view.rows[0][2]}));
        // The member is stored as a/b/c.Html; the list shows its name without the folders.
        EXPECT_EQ(view.rows[1][0], "c.Html");
        EXPECT_EQ(view.rows[1][1], "2KB");
        EXPECT_EQ(view.rows[2], (QStringList{"x.qrk", "2KB", "100%"}));
        EXPECT_EQ(view.widths, view.expectedWidths);
        EXPECT_GT(view.widths[0], 0);
        EXPECT_TRUE(window_->bookListShown());
        EXPECT_EQ(Settings().LastFile, "");
    }
}

TEST_F(ZipChooserTest, ChoosingAMemberByDoubleClickOrEnterOpensTheUnpackedCopy) {
    const std::pair<const char*, void (*)(app::CZipChooser&, int)> ways[] = {
        {"double click", DoubleClickRow}, {"Enter", EnterOnRow}};
    for (const auto& [way, choose] : ways) {
        SCOPED_TRACE(way);
        // The first round leaves its copy in LastFile, and the next window would start from that
        // instead of the book list.
        Settings().LastFile.clear();
        StartWindow();
        // The function is copied into a capture of its own, because a structured binding cannot be
        // captured directly in C++17.
        Then([choose = choose](app::CZipChooser& c) { choose(c, 0); });
        OpenFromList(WriteArchive(ShelfMembers()));
        EXPECT_TRUE(window_->bookLoaded());
        EXPECT_FALSE(window_->bookListShown());
        EXPECT_EQ(Settings().LastFile, CopyOf("Book.TXT"));
        // Marks LastFile as a copy unpacked from an archive, not a book of the user's own.
        EXPECT_EQ(Settings().IsZip, 1u);
        // The text is plain ASCII, so its length in characters equals its length in bytes.
        EXPECT_EQ(window_->document().textLength, kBook.size());
        EXPECT_EQ(window_->windowTitle().toStdString(), "Book");
        window_->OnCommand(kCmdExit);
    }
}

TEST_F(ZipChooserTest, LeavingAMemberLeadsBackToItsListAndRemovesTheCopy) {
    for (int command : {int(kCmdOk), int(kCmdSelectBook)}) {
        SCOPED_TRACE(command);
        StartWindow();
        views_.clear();
        Then([](app::CZipChooser& c) { DoubleClickRow(c, 0); });
        // Answers the second run, the one raised by leaving the member; its OK closes the list
        // without a choice.
        Then(PressOk);
        OpenFromList(WriteArchive(ShelfMembers()));
        ASSERT_TRUE(window_->bookLoaded());
        const std::string copy = CopyOf("Book.TXT");
        EXPECT_TRUE(FileExists(copy));

        window_->OnCommand(command);
        // One run to open the member and one on the way back.
        ASSERT_EQ(views_.size(), 2u);
        EXPECT_EQ(views_[1].rows, views_[0].rows);
        EXPECT_FALSE(FileExists(copy));
        // Done in the list goes on to the Select Book screen, and leaves the archive.
        EXPECT_TRUE(window_->bookListShown());
        EXPECT_EQ(Settings().LastFile, "");
        // The archive has been left by now, so the same command stays on the book list and raises
        // no third run.
        window_->OnCommand(kCmdSelectBook);
        EXPECT_EQ(views_.size(), 2u);
    }
}

TEST_F(ZipChooserTest, ExitInTheChooserEndsTheReaderRememberingTheArchive) {
    StartWindow();
    const std::string archive = WriteArchive(ShelfMembers());
    // Set up before the archive is opened, because the signal is sent while the chooser is still
    // being answered.
    QSignalSpy quit(window_.get(), &app::CReaderWnd::quitRequested);
    Then([](app::CZipChooser& c) { TriggerMenu(c, kCmdExit); });
    OpenFromList(archive);
    // Must hold before front() is called on the spy's list.
    ASSERT_EQ(quit.count(), 1);
    EXPECT_EQ(quit.front().front().toInt(), 0);
    settings::ReaderSettings saved(documents_);
    saved.Load(*registry_);
    EXPECT_EQ(saved.LastFile, archive);
    // What is remembered is the archive itself and not a copy from it, so the mark stays 0.
    EXPECT_EQ(saved.IsZip, 0u);
}

TEST_F(ZipChooserTest, QuittingWhileReadingAMemberReopensTheCopyDirectlyNextTime) {
    StartWindow();
    Then([](app::CZipChooser& c) { DoubleClickRow(c, 0); });
    OpenFromList(WriteArchive(ShelfMembers()));
    ASSERT_TRUE(window_->bookLoaded());
    // Shutdown saves the state and keeps the copy, which the next start needs; reset then ends the
    // window as leaving the program would.
    window_->Shutdown();
    window_.reset();
    const std::string copy = CopyOf("Book.TXT");
    ASSERT_TRUE(FileExists(copy));

    // Starting from fresh settings and loading the registry leaves only what the first run saved.
    Settings() = settings::ReaderSettings(documents_);
    Settings().Load(*registry_);
    EXPECT_EQ(Settings().LastFile, copy);
    EXPECT_EQ(Settings().IsZip, 1u);
    views_.clear();
    StartWindow();
    EXPECT_TRUE(window_->bookLoaded());
    // No chooser ran: the copy was opened straight from LastFile.
    EXPECT_TRUE(views_.empty());
    // Without its archive known, OK/close goes to the Select Book screen, deleting the copy.
    window_->OnCommand(kCmdOk);
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_FALSE(FileExists(copy));
}

// An imported file is no member of the archive: leaving it leads to the Select Book
// screen, not back to the archive's list.
TEST_F(ZipChooserTest, ImportingWhileReadingAMemberLeavesTheArchive) {
    StartWindow();
    Then([](app::CZipChooser& c) { DoubleClickRow(c, 0); });
    OpenFromList(WriteArchive(ShelfMembers()));
    ASSERT_TRUE(window_->bookLoaded());
    const std::string note = WriteBook("note.pwi", "{\\rtf1 a note}");
    // Queued before the import command, which asks for the file while it runs.
    ChooseFiles({note});
    window_->OnCommand(kCmdImportWord);
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().LastFile, note);
    // The member's copy goes as soon as another book takes its place.
    EXPECT_FALSE(FileExists(CopyOf("Book.TXT")));

    window_->OnCommand(kCmdOk);
    // Still only the run that opened the member.
    EXPECT_EQ(views_.size(), 1u);
    EXPECT_TRUE(window_->bookListShown());
}

TEST_F(ZipChooserTest, DeleteThisBookAsksThenDeletesTheArchive) {
    StartWindow();
    const std::string archive = WriteArchive(ShelfMembers());
    Answer({QMessageBox::No, QMessageBox::Yes});
    bool stayedAfterNo = false;
    Then([&](app::CZipChooser& c) {
        TriggerMenu(c, kCmdDeleteThisBook);
        stayedAfterNo = c.result() == app::kZipClosed && FileExists(archive);
        TriggerMenu(c, kCmdDeleteThisBook);
    });
    OpenFromList(archive);
    EXPECT_TRUE(stayedAfterNo);
    EXPECT_FALSE(FileExists(archive));
    EXPECT_TRUE(FileExists(std::getenv("XDG_DATA_HOME") + std::string("/Trash/files/") +
                           archive.substr(archive.rfind('/') + 1)));
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_EQ(Settings().LastFile, "");
    const std::string asked =
        "Delete this Book?\n\nThe book and its bookmarks and notes go to the Trash, from where they can be restored.";
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{asked, asked}));
}

// The unzip folder set to the documents folder itself: the command takes the copy the
// reader unpacked and leaves every file of the user's, the archive and side files included.
TEST_F(ZipChooserTest, DeleteTempUnzipFilesAsksThenTakesOnlyWhatTheReaderUnpacked) {
    StartWindow();
    Settings().UnzipPath = documents_ + "/";
    WriteBook("old.txt", "a book of the user's");
    WriteBook("old.qrm", "its side file");
    WriteBook("other.zip-00000000/inner.txt", "a folder the reader did not make");
    const std::string archive = WriteArchive(ShelfMembers());
    std::set<std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(documents_)) before.insert(entry.path().string());
    Then([](app::CZipChooser& c) { DoubleClickRow(c, 0); });
    OpenFromList(archive);
    const std::string copy = documents_ + "/" + archive::ArchiveFolderName(archive) + "/Book.TXT";
    ASSERT_TRUE(FileExists(copy));
    Answer({QMessageBox::No});
    window_->OnCommand(kCmdDeleteTempUnzip);
    EXPECT_TRUE(FileExists(copy));
    Answer({QMessageBox::Yes});
    window_->OnCommand(kCmdDeleteTempUnzip);
    EXPECT_FALSE(fs::exists(fs::path(copy).parent_path()));
    std::set<std::string> after;
    for (const auto& entry : fs::recursive_directory_iterator(documents_)) after.insert(entry.path().string());
    EXPECT_EQ(after, before);
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"Delete All Temporary Unzip Files?",
                                                   "Delete All Temporary Unzip Files?"}));
}

TEST_F(ZipChooserTest, DeleteTempUnzipFilesFromTheMainWindowMenus) {
    StartWindow();
    for (QMenu* menu : {window_->bookListFileMenu(), window_->readingFileMenu()}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        WriteBook("VantorelTmp/a.zip-00000000/.quirel-unpacked", "");
        WriteBook("VantorelTmp/a.zip-00000000/old.txt", "an earlier copy");
        QAction* item = nullptr;
        for (QAction* action : menu->actions())
            if (action->data().toInt() == kCmdDeleteTempUnzip) item = action;
        ASSERT_TRUE(item && item->isEnabled());
        Answer({QMessageBox::Yes});
        item->trigger();
        EXPECT_FALSE(fs::exists(unzipPath_ + "a.zip-00000000"));
    }
    // Without the folder there is nothing to do.
    fs::remove_all(unzipPath_);
    Answer({QMessageBox::Yes});
    window_->OnCommand(kCmdDeleteTempUnzip);
    EXPECT_FALSE(fs::exists(unzipPath_));
}

TEST_F(ZipChooserTest, AMissingOrBrokenArchiveIsNamedWithTheReasonThenSelectBook) {
    StartWindow();
    WriteBook("broken.zip", "PK but not really an archive");
    for (const char* name : {"broken.zip", "missing.zip"}) {
        SCOPED_TRACE(name);
        views_.clear();
        OpenFromList(documents_ + "/" + name);
        // The archive is found unusable before any list is shown.
        EXPECT_TRUE(views_.empty());
        EXPECT_TRUE(window_->bookListShown());
        EXPECT_EQ(Settings().LastFile, "");
    }
    // The dialogs of both rounds are collected in order, one for each archive, and the second line
    // gives a different reason for each.
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{
                             "Cannot open \"" + documents_ + "/broken.zip\".\nZip File Error!",
                             "Cannot open \"" + documents_ + "/missing.zip\".\nThe file does not exist."}));
}

TEST_F(ZipChooserTest, AMemberThatFailsItsCheckLeavesTheListAsItWas) {
    StartWindow();
    archive_testing::ZipMemberSpec broken{"bad.txt", kBook};
    // Writes a check value that does not match the content, so unpacking this member fails at the
    // end.
    broken.claimedCrc = 0x12345678u;
    // Stays -1 if the script never runs or the chooser has closed, so neither can pass for a row
    // count.
    int rowsAfterClick = -1;
    Then([&](app::CZipChooser& c) {
        DoubleClickRow(c, 0);
        rowsAfterClick = c.result() == app::kZipClosed ? c.List()->topLevelItemCount() : -1;
        // The same list must still work after the failure, and the second member opens from it.
        DoubleClickRow(c, 1);
    });
    OpenFromList(WriteArchive({broken, {"good.txt", kBook}}));
    EXPECT_EQ(rowsAfterClick, 2);
    // The failed member raises no message; the list simply stays.
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(FileExists(CopyOf("bad.txt")));
    EXPECT_EQ(Settings().LastFile, CopyOf("good.txt"));
    EXPECT_TRUE(window_->bookLoaded());
}

}  // namespace

namespace {

// A member deleted with "Delete This Book...", or one that could not be opened, is no longer
// the book in hand: OK and Select Book then show the book list, not the archive's members.
TEST_F(ZipChooserTest, AfterADeletedOrFailedMemberTheBookListFollowsNotTheArchive) {
    struct Case {
        const char* what;
        int row;
        bool deleteIt;
    };
    // Row 0 is Book.TXT, which opens and is then deleted. Row 2 is x.qrk, whose 2000 letters are
    // no packaged book, so opening it fails after the choice was made.
    for (const Case& c : {Case{"deleted", 0, true}, Case{"failed to open", 2, false}}) {
        SCOPED_TRACE(c.what);
        StartWindow();
        views_.clear();
        Then([row = c.row](app::CZipChooser& chooser) { DoubleClickRow(chooser, row); });
        OpenFromList(WriteArchive(ShelfMembers()));
        ASSERT_EQ(views_.size(), 1u);
        if (c.deleteIt) {
            ASSERT_TRUE(window_->bookLoaded());
            Answer({QMessageBox::Yes});
            window_->OnCommand(kCmdDeleteThisBook);
        }
        EXPECT_TRUE(window_->bookListShown());
        // Each command must leave the book list up and the count at 1, the run in which the member
        // was chosen.
        for (int command : {int(kCmdSelectBook), int(kCmdSelectBook)}) window_->OnCommand(command);
        EXPECT_EQ(views_.size(), 1u) << "the archive's list does not come back";
        EXPECT_TRUE(window_->bookListShown());
    }
}

}  // namespace

namespace {

// Desktop list manners: a click only chooses the row, Escape and Cancel lead back to the
// book list, and the lift of the double click that opens a member is not a click on the page.
TEST_F(ZipChooserTest, AClickChoosesEscapeAndCancelGoBackAndTheOpeningClickStaysInTheList) {
    // Lambdas without captures turn into plain function pointers, so both ways of leaving fit in
    // one table.
    const std::pair<const char*, void (*)(app::CZipChooser&)> leaves[] = {
        {"Escape", [](app::CZipChooser& c) { QTest::keyClick(c.List(), Qt::Key_Escape); }},
        {"Cancel", [](app::CZipChooser& c) {
             c.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
         }},
    };
    for (const auto& [way, leave] : leaves) {
        SCOPED_TRACE(way);
        StartWindow();
        bool stillOpen = false;
        // `stillOpen` may be captured by reference because the script runs inside OpenFromList,
        // while the variable still exists.
        Then([&stillOpen, leave = leave](app::CZipChooser& c) {
            ClickRow(c, 0);
            // A single click makes the row current but must not end the chooser.
            stillOpen = c.result() == app::kZipClosed && c.List()->currentItem() == Row(c, 0);
            leave(c);
        });
        OpenFromList(WriteArchive(ShelfMembers()));
        EXPECT_TRUE(stillOpen) << "a click only chooses the row";
        EXPECT_TRUE(window_->bookListShown());
        EXPECT_FALSE(window_->bookLoaded());
    }

    Settings().UseClick = 1;  // a click on the page would turn it
    StartWindow();
    Then([](app::CZipChooser& c) { DoubleClickRow(c, 0); });
    std::string book(3000, 'x');
    // Puts a line end at 40, 81, 122 and so on, which gives lines of 40 letters and enough of them
    // for more than one page.
    for (std::size_t i = 40; i < book.size(); i += 41) book[i] = '\n';
    OpenFromList(WriteArchive({{"long.txt", book}}));
    ASSERT_TRUE(window_->bookLoaded());
    ASSERT_GT(window_->pageLayout().pageCount(), 1);
    // A point 20 pixels in from the bottom right corner, where a whole click turns the page.
    const QPoint forward = window_->pageView()->rect().bottomRight() - QPoint(20, 20);
    // Only the release is sent, as when the opening double click is lifted over the new page; with
    // no press before it, the page must not turn.
    QTest::mouseRelease(window_->pageView(), Qt::LeftButton, {}, forward);
    EXPECT_EQ(window_->pageLayout().currentPage(), 0);
    QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, forward);
    EXPECT_NE(window_->pageLayout().currentPage(), 0) << "a whole click still turns the page";
}

}  // namespace

namespace {

// GBK names with no UTF-8 flag show as they were written while "Zip File Encode" was never
// chosen; once the user chose it, it rules.
TEST_F(ZipChooserTest, NamesWithoutTheUtf8FlagShowInTheEncodingToldFromTheArchive) {
    const std::u16string names[] = {u"第一章 山脚下的小镇", u"第二章 母亲和市场", u"第三章 父亲的花草",
                                    u"第四章 平凡的日子", u"第五章 离开了故乡"};
    std::vector<archive_testing::ZipMemberSpec> members;
    for (const std::u16string& name : names)
        members.push_back({book_test::Encoded(platform::Utf16ToUtf8(name) + ".txt", "GBK"), kBook});
    // Big5 is in the settings but not marked as chosen, so the names themselves have to decide,
    // and they are read as GBK.
    Settings().UnzipEncode = codec::kBig5;
    StartWindow();
    Then(PressOk);
    OpenFromList(WriteArchive(members));
    ASSERT_EQ(views_.size(), 1u);
    ASSERT_EQ(views_[0].rows.size(), 5u);
    EXPECT_EQ(views_[0].rows[0][0].toStdU16String(), names[0] + u".txt");

    // Records in the registry that the encoding was the user's choice; from here on the Big5 set
    // above is taken as it stands.
    settings::MarkUnzipEncodeChosen(*registry_);
    Then(PressOk);
    OpenFromList(WriteArchive(members));
    ASSERT_EQ(views_.size(), 2u);
    // The same GBK bytes read as Big5 give other characters, so a different name proves that the
    // choice was followed.
    EXPECT_NE(views_[1].rows[0][0].toStdU16String(), names[0] + u".txt") << "read as Big5, as chosen";
}

}  // namespace
