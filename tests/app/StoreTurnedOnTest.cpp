// "Using QRM File" turned on in the settings sheet while a book is open: the book's store is
// opened then, so a bookmark added afterwards is in the side file after the close, beside
// the ones saved before.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "annotations/BookAnnotations.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/SheetAnswer.h"

namespace {

using resources::kCmdBookmark;
using resources::kCmdSetting;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class StoreTurnedOnTest : public AppFixture {
protected:
    // The settings sheet with "Using QRM File" set to `on`, accepted.
    void SetUseQrm(bool on) {
        platform::qt::SetModalHook(
            [on](QDialog& dialog) { return testing_support::SetAdvancedCheckBox(dialog, "useQrm", on); });
        window_->OnCommand(kCmdSetting);
    }

    // The Bookmark dialog's Add, then its Leave.
    void AddBookmark() {
        platform::qt::SetModalHook([](QDialog& dialog) {
            if (auto* add = dialog.findChild<QPushButton*>("add")) QTest::mouseClick(add, Qt::LeftButton);
            return int(QDialog::Rejected);
        });
        window_->OnCommand(kCmdBookmark);
    }

    std::size_t StoredBookmarks(const std::string& book) {
        annotations::BookAnnotations stored;
        settings::ReaderSettings s;
        stored.Load(book, s);
        return stored.bookmarks.size();
    }
};

TEST_F(StoreTurnedOnTest, ABookmarkAddedAfterTurningTheStoreOnIsSavedWithTheEarlierOnes) {
    const std::string book = WriteBook("kept.txt", std::string(3000, 'w') + "\n");
    Settings().LastFile = book;
    StartWindow();
    AddBookmark();
    window_->Shutdown();
    ASSERT_EQ(StoredBookmarks(book), 1u);

    Settings().LastPage = 0;
    StartWindow();
    SetUseQrm(true);
    ASSERT_EQ(Settings().LastPage, 1u);
    AddBookmark();
    window_->Shutdown();
    EXPECT_EQ(StoredBookmarks(book), 2u);
}

}  // namespace
