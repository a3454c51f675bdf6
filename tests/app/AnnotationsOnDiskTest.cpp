// Bookmarks and highlights reach the side file the moment they are added or deleted, while
// the book stays open: a reader that dies before closing the book loses none of them.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "annotations/BookAnnotations.h"
#include "app/PageView.h"
#include "platform/qt/ModalRunner.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

struct OnDisk {
    std::size_t bookmarks = 0;
    std::size_t hilights = 0;
    bool operator==(const OnDisk&) const = default;
};

std::ostream& operator<<(std::ostream& out, const OnDisk& d) {
    return out << d.bookmarks << " bookmarks, " << d.hilights << " highlights";
}

class AnnotationsOnDiskTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        book_ = WriteBook("open.txt", "one two three four five six seven\n");
        Settings().LastFile = book_;
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }

    // What a second reader of the side file finds now, the book still open here.
    OnDisk Stored() const {
        annotations::BookAnnotations stored;
        settings::ReaderSettings s;
        stored.Load(book_, s);
        return {stored.bookmarks.size(), stored.hilights.size()};
    }

    // Runs `command`'s dialog, pressing the buttons named in `clicks` in order; a delete
    // takes the first row, and every question is answered Yes.
    void InDialog(int command, std::vector<const char*> clicks) {
        platform::qt::SetModalHook([clicks](QDialog& dialog) {
            if (qobject_cast<QMessageBox*>(&dialog)) return int(QMessageBox::Yes);
            for (const char* name : clicks) {
                if (std::string_view(name) == "delete") dialog.findChild<QListWidget*>("list")->setCurrentRow(0);
                QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
            }
            return int(QDialog::Rejected);
        });
        window_->OnCommand(command);
    }

    void HilightWord(std::u16string_view word) {
        ChooseFromPopups({kCmdAddHilight});
        QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, Centre(word));
        Pump();
        ASSERT_GT(window_->annotations().hilights.size(), 0u) << "no highlight was made";
    }

    std::string book_;
};

TEST_F(AnnotationsOnDiskTest, EachBookmarkAddedOrDeletedIsOnDiskAtOnce) {
    InDialog(kCmdBookmark, {"add"});
    EXPECT_EQ(Stored(), (OnDisk{1, 0}));
    InDialog(kCmdBookmark, {"add", "add"});
    EXPECT_EQ(Stored(), (OnDisk{3, 0}));
    InDialog(kCmdBookmark, {"delete"});
    EXPECT_EQ(Stored(), (OnDisk{2, 0}));
}

TEST_F(AnnotationsOnDiskTest, EachHighlightAddedOrDeletedIsOnDiskAtOnce) {
    HilightWord(u"two");
    EXPECT_EQ(Stored(), (OnDisk{0, 1}));
    HilightWord(u"five");
    EXPECT_EQ(Stored(), (OnDisk{0, 2}));
    InDialog(kCmdHilightManagement, {"delete"});
    EXPECT_EQ(Stored(), (OnDisk{0, 1}));
    InDialog(kCmdHilightManagement, {"deleteAll"});
    EXPECT_EQ(Stored(), (OnDisk{0, 0}));
}

}  // namespace
