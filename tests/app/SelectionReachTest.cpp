// A pen selection as a desktop mouse makes it: a drag past a line's end or a fast move into
// blank space still reaches the text, and the selection goes with the page it was made on.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "app/PageView.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class SelectionReachTest : public AppFixture {
protected:
    void Open(const std::string& bytes) {
        Settings().LastFile = WriteBook("lines.txt", bytes);
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    app::PageView* View() { return window_->pageView(); }
    // Presses on `from`, moves straight to `to` (no event between) and lifts there; the
    // float menu that follows is dismissed.
    std::string Drag(std::u16string_view from, QPoint to) {
        QTest::mousePress(View(), Qt::LeftButton, {}, Centre(from));
        QTest::mouseMove(View(), to);
        QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
        return window_->selectedText().toStdString();
    }
};

TEST_F(SelectionReachTest, ADragPastALinesEndOrIntoBlankSpaceReachesTheNearestText) {
    Open("alpha beta gamma\ndelta epsilon zeta eta theta iota kappa lambda\nmu nu\n");
    const int right = View()->width() - 5;
    struct Case {
        const char* what;
        std::u16string_view from;
        QPoint to;
        const char* selected;
    };
    const Case cases[] = {
        {"past the end of the first line", u"beta", QPoint(right, Centre(u"beta").y()), "beta gamma"},
        {"past the end of a short line below", u"beta", QPoint(right, Centre(u"nu").y()),
         "beta gamma\rdelta epsilon zeta eta theta iota kappa lambda\rmu nu"},
        {"into the blank space under the text", u"epsilon", QPoint(Centre(u"mu").x(), View()->height() - 5),
         "epsilon zeta eta theta iota kappa lambda\rmu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Drag(c.from, c.to), c.selected);
    }
}

TEST_F(SelectionReachTest, TheSelectionGoesWithItsPage) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "word" + std::to_string(i) + " of a long book\n";
    Open(text);
    ASSERT_EQ(Drag(u"word1 ", Centre(u"word1 ")).substr(0, 5), "word1");
    QTest::keyClick(View(), Qt::Key_PageDown);
    EXPECT_EQ(window_->selectedText(), "");

    // Find offers no text from the page left behind.
    QString offered = "unset";
    platform::qt::SetModalHook([&](QDialog& dialog) {
        if (auto* box = dialog.findChild<QComboBox*>("findText")) offered = box->currentText();
        return int(QDialog::Rejected);
    });
    window_->OnCommand(kCmdFind);
    EXPECT_NE(offered, "unset");
    EXPECT_FALSE(offered.startsWith("word1")) << offered.toStdString();
}

}  // namespace
