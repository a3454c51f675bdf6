// Book Information in the real window: the guide's information block under its labels,
// and a command open only while a packaged book is.

#include <gtest/gtest.h>

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "book/BookFixture.h"
#include "platform/qt/ModalRunner.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class BookInfoTest : public AppFixture {
protected:
    bool CommandEnabled() {
        for (QAction* action : window_->ActionsFor(kCmdBookInformation))
            if (!action->isEnabled()) return false;
        return true;
    }
};

TEST_F(BookInfoTest, ShowsTheGuidesFieldsUnderTheirLabels) {
    Settings().LastFile = dir_.Write("Documents/guide.qrk",
        testing_support::ReadFile(QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk"));
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    ASSERT_TRUE(CommandEnabled());
    std::map<std::string, std::string> shown;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* form = dialog.findChild<QFormLayout*>();
        for (int row = 0; form && row < form->rowCount(); ++row) {
            auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            auto* field = qobject_cast<QLineEdit*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            if (label && field) shown[label->text().toStdString()] = field->text().toStdString();
        }
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdBookInformation);
    platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
    EXPECT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[std::string(LoadString(kStrInfoTitle))], "A Guide to Quirel");
    EXPECT_EQ(shown[std::string(LoadString(kStrInfoAuthor))], "The Quirel developers");
    EXPECT_EQ(shown[std::string(LoadString(kStrInfoPrice))], "Free");
    EXPECT_EQ(shown[std::string(LoadString(kStrInfoIsbn))], "");
    // The dialog leaves the reader where it was.
    EXPECT_EQ(window_->document().currentChapter, 0u);
}

TEST_F(BookInfoTest, IsClosedForAPlainTextBookAndWithNoBook) {
    StartWindow();
    EXPECT_FALSE(CommandEnabled());
    window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(WriteBook("plain.txt", book_test::Utf16Le(u"words"))));
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_FALSE(CommandEnabled());
    window_->OnCommand(kCmdBookInformation);
    EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
