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

// Drives the Book Information command in a running window and checks what its dialog displays. A
// modal hook reads the dialog's form into a map from label to value while the command is running,
// and the tests compare that map with what the book should give. One test loads a packaged book
// named in the settings before the window starts; the other starts with no book, sees the command
// disabled, then opens a text file through the book list's event.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class BookInfoTest : public AppFixture {
protected:
    // One disabled action is enough for false. With no actions at all the loop finds nothing and
    // the answer is true.
    bool CommandEnabled() {
        for (QAction* action : window_->ActionsFor(kCmdBookInformation))
            if (!action->isEnabled()) return false;
        return true;
    }
    // Runs Book Information and gives each row's label with its value.
    std::map<std::string, std::string> Shown() {
        std::map<std::string, std::string> shown;
        platform::qt::SetModalHook([&](QDialog& dialog) {
            auto* form = dialog.findChild<QFormLayout*>();
            for (int row = 0; form && row < form->rowCount(); ++row) {
                auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
                auto* field = qobject_cast<QLineEdit*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
                // Rows whose field is not a line edit are left out, and two rows with the same
                // label would merge into one entry.
                if (label && field) shown[label->text().toStdString()] = field->text().toStdString();
            }
            return int(QDialog::Accepted);
        });
        window_->OnCommand(kCmdBookInformation);
        // The hook above holds a reference to the local map, so it must be replaced before this
        // method returns; later dialogs go back to AnswerDialog.
        platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
        return shown;
    }
};

TEST_F(BookInfoTest, ShowsTheGuidesFieldsUnderTheirLabels) {
    Settings().LastFile = dir_.Write("Documents/guide.qrk",
        testing_support::ReadFile(QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk"));
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    ASSERT_TRUE(CommandEnabled());
    std::map<std::string, std::string> shown = Shown();
    // Counted before the lookups below, because operator[] on a map inserts each label it does not
    // find.
    EXPECT_EQ(shown.size(), 9u + 4u) << "the information block, then the file's facts";
    EXPECT_EQ(shown["Format"], "packaged book");
    EXPECT_EQ(shown["Path"], Settings().LastFile);
    EXPECT_EQ(shown[std::string(LoadString(kStrInfoTitle))], "A Guide to Quirel");
    EXPECT_EQ(shown[std::string(LoadString(kStrInfoAuthor))], "The Quirel developers");
    EXPECT_EQ(shown[std::string(LoadString(kStrInfoPrice))], "Free");
    EXPECT_EQ(shown[std::string(LoadString(kStrInfoIsbn))], "");
    // The dialog leaves the reader where it was.
    EXPECT_EQ(window_->document().currentChapter, 0u);
}

TEST_F(BookInfoTest, ATextBookShowsItsFileFormatEncodingSizeAndCharacters) {
    StartWindow();
    EXPECT_FALSE(CommandEnabled()) << "no book, nothing to tell";
    // The literal is split after the byte order mark because the hex escape would otherwise take
    // in the letters "caf" as further digits. The size counts every byte: 3 for the mark, 6 for
    // "café ", 4 for the pair, 2 for the line end and 4 for "end\n", 19 in all.
    const std::string bytes = "\xef\xbb\xbf" "caf\xc3\xa9 \xf0\xa0\x80\x80\r\nend\n";  // UTF-8, a pair of surrogates
    const std::string path = WriteBook("plain.txt", bytes);
    window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(path));
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_TRUE(CommandEnabled());
    const std::map<std::string, std::string> expected = {
        {"Title", "plain"},
        {"Path", path},
        {"Format", "text"},
        {"Encoding", "Unicode (UTF-8)"},
        {"Size", std::to_string(bytes.size()) + " bytes"},
        {"Characters", "9"},  // "café ", the one character of the pair, "end"
    };
    // Comparing whole maps also fails on a row that is not expected.
    EXPECT_EQ(Shown(), expected);
}

}  // namespace
