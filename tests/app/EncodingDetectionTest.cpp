// The window's open flow over a book in one of the multi-byte encodings: the encoding is
// detected for a book seen for the first time, while the book's saved state and the
// reader's choice in the settings sheet always win.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabWidget>

#include "annotations/BookAnnotations.h"
#include "book/EncodedText.h"
#include "app/CReaderWnd.h"
#include "codec/Decoders.h"
#include "platform/Utf.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/CjkProse.h"
#include "ui/SettingsSheet.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Opens Shift_JIS books through the window's normal flow and checks which encoding ends up in the
// settings and what text is shown. Each test first arranges a competing source for the encoding:
// the current setting, the book's saved state, or a choice made in the settings sheet. The values
// are picked to differ, so the one left after opening tells which source won.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class EncodingDetectionTest : public AppFixture {
protected:
    std::string JapaneseBook(const std::string& name) {
        return WriteBook(name, book_test::Encoded(platform::Utf16ToUtf8(testing_support::kJapaneseProse),
                                                  "SHIFT_JIS"));
    }
    std::u16string ShownText() {
        std::span<const char16_t> text = window_->Text();
        return {text.data(), text.size()};
    }
    // The text as the window holds it ends in a CR, so the last unit is replaced. No other unit is
    // touched, so the comparison relies on the prose having no line end before its last.
    static std::u16string Prose() {
        std::u16string text = testing_support::kJapaneseProse;
        text.back() = u'\r';
        return text;
    }
    // Runs "Setting..." and picks entry `index` of the General page's "Encode:" list.
    void ChooseEncodeInSheet(int index) {
        // The hook stays installed after this method returns, so it captures the index by value.
        platform::qt::SetModalHook([index](QDialog& dialog) {
            auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
            if (!sheet) return int(QDialog::Rejected);
            // Callers pass the codec value as the index, so the order of this list has to follow
            // the codec values.
            sheet->findChild<QComboBox*>("encode")->setCurrentIndex(index);
            return int(QDialog::Accepted);
        });
        window_->OnCommand(kCmdSetting);
    }
    void OpenFromList(const std::string& book) {
        window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(book));
        ASSERT_TRUE(window_->bookLoaded());
    }
};

TEST_F(EncodingDetectionTest, ANewBookOpensInItsDetectedEncodingAndKeepsIt) {
    const std::string book = JapaneseBook("station.txt");
    // A setting that does not fit the book, so kShiftJis below can only come from detection.
    Settings().Encode = codec::kGb;
    Settings().LastFile = book;
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().Encode, codec::kShiftJis);
    EXPECT_EQ(ShownText(), Prose());

    // As if chosen: the side file keeps it for the next time.
    window_->OnCommand(kCmdOk);
    // Without this the value would still be kShiftJis from the first opening, and the last check
    // would prove nothing.
    Settings().Encode = codec::kGb;
    OpenFromList(book);
    EXPECT_EQ(Settings().Encode, codec::kShiftJis);
}

TEST_F(EncodingDetectionTest, TheBooksSavedStateWins) {
    const std::string book = JapaneseBook("saved.txt");
    Settings().Encode = codec::kEucJp;
    {
        // The scope ends the writer before the window opens the same book.
        annotations::BookAnnotations writer;
        writer.Load(book, Settings());
        writer.KeepChosenSettings();  // as when EUC-JP was chosen in the sheet
        ASSERT_TRUE(writer.CloseBook(true, Settings(), {0, 0, {}}));
    }
    // Three outcomes stay distinct: GB if nothing is applied, Shift_JIS if the book is detected,
    // EUC-JP if its saved state is used.
    Settings().Encode = codec::kGb;
    Settings().LastFile = book;
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().Encode, codec::kEucJp);
}

TEST_F(EncodingDetectionTest, TheChoiceInTheSheetWinsForTheBookOnScreen) {
    Settings().LastFile = JapaneseBook("chosen.txt");
    StartWindow();
    ASSERT_EQ(Settings().Encode, codec::kShiftJis);
    ChooseEncodeInSheet(static_cast<int>(codec::kEucJp));
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().Encode, codec::kEucJp);
    // Shift_JIS bytes read as EUC-JP give other characters, so differing text shows that the
    // choice reached the decoder and not just the setting.
    EXPECT_NE(ShownText(), Prose()) << "the book is decoded again as chosen, not detected again";
}

TEST_F(EncodingDetectionTest, AChoiceWithNoBookOpenWinsForTheNextBookOnly) {
    const std::string first = JapaneseBook("first.txt");
    const std::string second = JapaneseBook("second.txt");
    StartWindow();
    ASSERT_TRUE(window_->bookListShown());
    // Neither the book's real encoding nor what detection gives, so finding it after the first
    // book opens shows that the choice was used.
    ChooseEncodeInSheet(static_cast<int>(codec::kBig5));
    OpenFromList(first);
    EXPECT_EQ(Settings().Encode, codec::kBig5);

    window_->OnCommand(kCmdOk);
    OpenFromList(second);
    // The choice was spent on the first book; the second is detected although the setting still
    // held Big5 when it was opened.
    EXPECT_EQ(Settings().Encode, codec::kShiftJis);
    EXPECT_EQ(ShownText(), Prose());
}

}  // namespace
