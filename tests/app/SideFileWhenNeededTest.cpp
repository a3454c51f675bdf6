// A folder of books the user only looked into is not filled with side files: a book gets
// one once there is something to keep for it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>
#include <functional>

#include "book/BookPath.h"
#include "resources/CommandIds.h"
#include "support/AppFixture.h"
#include "ui/SettingsSheet.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Checks which visits to a book leave a side file on disk. Visit opens a book from the list, runs
// the case's `touch` and returns to the list, and only then does HasSideFile look, so whatever
// leaving the book writes is counted. The text made here has 600 lines, which gives the page
// commands somewhere to go.
std::string LongBook() {
    std::string text;
    for (int i = 0; i < 600; ++i) text += "Line " + std::to_string(i) + " of a book of many pages.\n";
    return text;
}

class SideFileWhenNeededTest : public AppFixture {
protected:
    bool HasSideFile(const std::string& book) const {
        return std::filesystem::exists(book::SideFilePath(book));
    }
    // Opens `book` from the Select Book screen, runs `touch` on it and goes back to the list.
    void Visit(const std::string& book, const std::function<void()>& touch) {
        // A failed ASSERT here ends only this helper, and the calling test goes on to its own
        // check.
        window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(book));
        ASSERT_TRUE(window_->bookLoaded());
        touch();
        window_->OnCommand(kCmdSelectBook);
        ASSERT_TRUE(window_->bookListShown());
    }
};

TEST_F(SideFileWhenNeededTest, OnlyABookWithSomethingToKeepGetsASideFile) {
    StartWindow();
    struct Case {
        const char* name;
        bool kept;
        std::function<void()> touch;
    };
    const Case cases[] = {
        {"looked-into.txt", false, [] {}},
        {"paged-back.txt", false,
         [this] {
             // One page on and one back ends where the book was opened, so there is no new place
             // to keep.
             window_->OnCommand(kCmdNextPage);
             window_->OnCommand(kCmdPrevPage);
         }},
        {"read-on.txt", true, [this] { window_->OnCommand(kCmdNextPage); }},
        {"encode-chosen.txt", true,
         [this] {
             platform::qt::SetModalHook([](QDialog& dialog) {
                 auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
                 if (!sheet) return int(QDialog::Rejected);
                 auto* encode = sheet->findChild<QComboBox*>("encode");
                 // Picks an index that differs from the present one, 0 becoming 1 and any other
                 // becoming 0, so accepting the sheet is a real change whatever the encoding was.
                 encode->setCurrentIndex(encode->currentIndex() == 0 ? 1 : 0);
                 return int(QDialog::Accepted);
             });
             window_->OnCommand(kCmdSetting);
             // Restores the fixture's answer, so the next cases do not change the encoding too.
             platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes a book under its own name, so a side file left by one cannot be taken
        // for another's.
        const std::string book = WriteBook(c.name, LongBook());
        Visit(book, c.touch);
        EXPECT_EQ(HasSideFile(book), c.kept);
    }
}

TEST_F(SideFileWhenNeededTest, ABookThatCouldNotBeOpenedGetsNone) {
    StartWindow();
    // The content does not match what the extension promises, so opening fails and the book list
    // stays up.
    const std::string broken = WriteBook("broken.qrk", "not a packaged book");
    window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(broken));
    EXPECT_TRUE(window_->bookListShown());
    EXPECT_FALSE(HasSideFile(broken));
}

}  // namespace
