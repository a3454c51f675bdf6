// Import Word and Note Files, and Pocket Word files reached by the command line: the file
// chosen becomes the book, a cancelled choice leads to the Select Book screen.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QToolBar>
#include <filesystem>

#include "app/BookList.h"
#include "book/BookPath.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "settings/StartupRules.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;

// Runs the import command and a start-up path against a Pocket Word sample from the test data.
// SetUp's modal hook notes how each file dialog was set up, then leaves the answer to the fixture,
// so a test queues its choice with ChooseFiles before it sends the command. The results are read
// afterwards from the window, from the shared settings and from looks_. ReadSomething puts a plain
// book in hand first where a test needs one to close or to keep.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// What the sample's one paragraph starts with; it runs on with a line of binary digits.
constexpr std::u16string_view kSampleStart = u"file format commons psw Pocket Word\r0110";
// Checked beside kSampleStart: the start alone would also match a text cut short or one with
// something left over at its end.
constexpr std::size_t kSampleUnits = 190;

// Copied inside the modal hook, while the dialog exists; the tests read it after OnCommand has
// returned.
struct FileDialogLook {
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QString defaultSuffix;
    QString folder;
};

class ImportWordTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Set after the base SetUp, so that nothing done there can replace this hook. Dialogs of
        // other kinds are answered too, but leave no entry in looks_.
        platform::qt::SetModalHook([this](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                looks_.push_back({files->nameFilters(), files->fileMode(), files->defaultSuffix(),
                                  files->directory().absolutePath()});
            return AnswerDialog(dialog);
        });
    }

    // The bytes are the same under every name, so a test can vary the folder or the case of the
    // extension alone.
    std::string WriteSample(const std::string& name) {
        return WriteBook(name, testing_support::ReadFile(std::string(QUIREL_TEST_DATA_DIR) + "/ffc.psw"));
    }
    // A view, not a copy: take it afresh after a command that may load another book.
    std::u16string_view Text() {
        std::span<const char16_t> text = window_->Text();
        return {text.data(), text.size()};
    }
    // Opens a plain book and turns to its second page, so that its place is worth saving.
    std::string ReadSomething() {
        std::string text;
        for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + "\n";
        // LastFile has to be set before StartWindow, which opens the book it names.
        Settings().LastFile = WriteBook("story.txt", text);
        StartWindow();
        EXPECT_TRUE(window_->bookLoaded());
        window_->OnCommand(kCmdNextPage);
        return Settings().LastFile;
    }

    std::vector<FileDialogLook> looks_;
};

TEST_F(ImportWordTest, TheCommandIsOnBothFileMenus) {
    StartWindow();
    std::vector<QAction*> actions = window_->ActionsFor(kCmdImportWord);
    ASSERT_EQ(actions.size(), 2u);
    for (QAction* action : actions) {
        EXPECT_EQ(action->text().toStdString(), "Import Word and Note Files...");
        EXPECT_TRUE(action->isEnabled());
    }
}

TEST_F(ImportWordTest, TheChosenFileBecomesTheBook) {
    const std::string story = ReadSomething();
    // The sample lies in a subfolder, so its own folder differs from the documents folder the
    // dialog is expected to show.
    const std::string sample = WriteSample("Notes/ffc.psw");
    ChooseFiles({sample});
    window_->OnCommand(kCmdImportWord);

    // Fatal, because looks_[0] is read next.
    ASSERT_EQ(looks_.size(), 1u);
    EXPECT_EQ(looks_[0].filters, QStringList({"Word Files (*.psw)", "Notes Files (*.pwi)"}));
    EXPECT_EQ(looks_[0].mode, QFileDialog::ExistingFile);
    EXPECT_EQ(looks_[0].defaultSuffix, "txt");
    EXPECT_EQ(looks_[0].folder.toStdString(), documents_);
    EXPECT_TRUE(std::filesystem::exists(book::SideFilePath(story))) << "the story was closed with its place";
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_FALSE(window_->bookListShown());
    EXPECT_TRUE(window_->toolBar()->isVisible());
    EXPECT_EQ(Settings().LastFile, sample);
    EXPECT_EQ(Text().substr(0, kSampleStart.size()), kSampleStart);
    EXPECT_EQ(Text().size(), kSampleUnits);
}

TEST_F(ImportWordTest, CancelKeepsTheBookInHand) {
    const std::string story = ReadSomething();
    // ReadSomething has turned a page, so a fall back to the first page would show in the
    // comparison below.
    const int page = window_->pageLayout().currentPage();
    // An empty path stands for a cancelled dialog.
    ChooseFiles({""});
    window_->OnCommand(kCmdImportWord);
    EXPECT_EQ(looks_.size(), 1u);
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_FALSE(window_->bookListShown());
    EXPECT_EQ(window_->pageLayout().currentPage(), page);
    EXPECT_EQ(Settings().LastFile, story);

    // From the Select Book screen, Cancel stays there, and a file chosen opens.
    window_->OnCommand(kCmdSelectBook);
    ChooseFiles({""});
    window_->OnCommand(kCmdImportWord);
    EXPECT_TRUE(window_->bookListShown());
    ChooseFiles({WriteSample("ffc.psw")});
    window_->OnCommand(kCmdImportWord);
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_FALSE(window_->bookListShown());
}

TEST_F(ImportWordTest, APathFromTheCommandLineLoadsByItsExtension) {
    // The upper-case name checks that the extension is recognised whatever its case.
    const std::string sample = WriteSample("FFC.PSW");
    const char* argv[] = {"quirel", sample.c_str()};
    // The count of 2 includes the program's name. The path must reach the settings before
    // StartWindow reads them.
    settings::ApplyCommandLine(settings::CommandLineFromArguments(2, argv), Settings());
    StartWindow();
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Text().substr(0, kSampleStart.size()), kSampleStart);
    EXPECT_EQ(Text().size(), kSampleUnits);
    EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
