// Two pages side by side in the real window: a chapter book in a wide window turns both
// pages every way there is and lands every jump on the pair that holds its place; a book
// whose pages go leftwards has the first page of a pair on the right; a text book keeps the
// handheld's page until the settings sheet gives it the other, laid out without the file.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cstdio>
#include <algorithm>
#include <functional>

#include "app/PageView.h"
#include "app/StatusLine.h"
#include "layout/PageLayout.h"
#include "platform/qt/ModalRunner.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/EpubWriter.h"
#include "ui/PageSetupPage.h"
#include "ui/SettingsSheet.h"
#include "view/PageHitTest.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

using epub_testing::Paragraphs;

class TwoPageSpreadTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Settings().Display = 0;
        Settings().TwoPages = 1;
    }

    void OpenEpub(const std::string& language, const std::string& words) {
        epub_testing::EpubFixture fixture;
        fixture.language = language;
        fixture.chapters = {{"one.xhtml", "<p><a href=\"#goal\">Faraway</a></p>" + Paragraphs(words, 1000) +
                                              "<h2 id=\"goal\">Goalpost</h2><p>end</p>", "One"}};
        Settings().LastFile = dir_.File("Documents/" + language + ".epub");
        ASSERT_TRUE(epub_testing::WriteEpub(Settings().LastFile, fixture));
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
        Resize(1400, 760);
    }

    void Resize(int width, int height) {
        window_->resize(width, height);
        Pump(300);  // the page view settles on its new size
    }

    const layout::PageLayout& layout() const { return window_->pageLayout(); }
    std::int32_t page() const { return layout().currentPage(); }

    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &press);
    }
    void Click(int x) {
        QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, QPoint(x, window_->pageView()->height() / 2));
    }

    // The first token of the first line of the half of the page view right of `x`, or left.
    view::PageHit TokenIn(bool rightHalf) const {
        const layout::PageGeometry& g = layout().geometry();
        const std::int32_t from = g.textArea.left + (rightHalf ? g.spreadShift : 0);
        const std::int32_t y = g.textArea.top + g.baseLineHeight / 2;
        for (std::int32_t x = from; x < from + g.textArea.Width(); x += 2) {
            const view::PageHit hit = view::HitTest(layout(), window_->Text(), x, y);
            if (hit.kind == view::PageHit::Token) return hit;
        }
        return {};
    }
};

TEST_F(TwoPageSpreadTest, AChapterBookTurnsBothPagesEveryWay) {
    OpenEpub("en", "alpha");
    ASSERT_EQ(layout().PagesShown(), 2);
    EXPECT_EQ(layout().geometry().spreadShift, window_->pageView()->width() / 2);
    ASSERT_GT(layout().pageCount(), 12);
    Settings().UseClick = 1;
    const int width = window_->pageView()->width();
    struct Way {
        const char* name;
        std::function<void()> turn;
        int by;
    };
    const Way ways[] = {
        {"Next Page", [&] { window_->OnCommand(kCmdNextPage); }, 2},
        {"Prev Page", [&] { window_->OnCommand(kCmdPrevPage); }, -2},
        {"Down", [&] { Key(Qt::Key_Down); }, 2},
        {"Right", [&] { Key(Qt::Key_Right); }, 2},
        {"Up", [&] { Key(Qt::Key_Up); }, -2},
        {"the wheel towards the reader", [&] { Wheel(-120); }, 2},
        {"the wheel away", [&] { Wheel(120); }, -2},
        {"a click on the right page", [&] { Click(width * 3 / 4); }, 2},
        {"a click on the left page", [&] { Click(width / 4); }, -2},
    };
    window_->GoToPage(4);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::int32_t before = page();
        way.turn();
        EXPECT_EQ(page(), before + way.by);
    }
    Settings().UseClick = 0;

    Settings().AutoScroll = 1;  // a tenth of a second
    window_->GoToPage(4);
    window_->OnCommand(kCmdAutoScroll);
    QElapsedTimer timer;
    timer.start();
    while (page() == 4 && timer.elapsed() < 2000) Pump(10);
    window_->OnCommand(kCmdAutoScroll);
    EXPECT_EQ(page() % 2, 0) << "the timer turns whole pairs";
    EXPECT_GT(page(), 4);
}

TEST_F(TwoPageSpreadTest, GoToTheScrollBarAndALinkLandOnThePairThatHoldsThePlace) {
    OpenEpub("en", "alpha");
    ASSERT_EQ(layout().PagesShown(), 2);
    platform::qt::SetModalHook([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("percentField")->setText("51");
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdPageBox);
    platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
    EXPECT_GT(page(), 0);
    EXPECT_EQ(page() % 2, 0);

    window_->OnCommand(kCmdScrollBar);
    for (int value : {13, 37, 80}) {
        window_->scrollBar()->setValue(value);
        EXPECT_EQ(page() % 2, 0) << value;
    }

    window_->GoToPage(0);
    QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, Centre(u"Faraway"));
    const std::uint32_t goal = Offset(u"Goalpost");
    EXPECT_EQ(page() % 2, 0);
    EXPECT_LE(layout().pages().PageStart(page()), goal);
    const std::int32_t last = std::min(page() + 1, layout().pageCount() - 1);
    EXPECT_GT(layout().pages().PageEnd(last), goal) << "the tag is on one of the two pages";
}

TEST_F(TwoPageSpreadTest, TheFirstPageOfAPairIsOnTheRightWhereThePagesGoLeftwards) {
    const struct {
        const char* language;
        std::string words;
        bool firstOnTheRight;
    } cases[] = {
        {"en", "alpha", false},
        {"ar", "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        OpenEpub(c.language, c.words);
        ASSERT_EQ(layout().PagesShown(), 2);
        window_->GoToPage(2);
        const view::PageHit right = TokenIn(true);
        const view::PageHit left = TokenIn(false);
        ASSERT_EQ(right.kind, view::PageHit::Token);
        ASSERT_EQ(left.kind, view::PageHit::Token);
        const std::uint32_t second = layout().pages().PageStart(3);
        EXPECT_EQ(right.start < second, c.firstOnTheRight);
        EXPECT_EQ(left.start < second, !c.firstOnTheRight);
        window_.reset();
    }
}

TEST_F(TwoPageSpreadTest, ANarrowWindowShowsOnePageAtTheSamePlace) {
    OpenEpub("en", "alpha");
    window_->GoToPage(6);
    const std::uint32_t place = layout().pages().PageStart(page());
    EXPECT_EQ(window_->statusLine()->pageText(),
              QString("Pages 7\u20138 of %1").arg(layout().pageCount()));
    Resize(700, 760);
    EXPECT_EQ(layout().PagesShown(), 1);
    EXPECT_EQ(window_->statusLine()->pageText(),
              QString("Page %1 of %2").arg(page() + 1).arg(layout().pageCount()));
    EXPECT_EQ(layout().geometry().spreadShift, 0);
    EXPECT_LE(layout().pages().PageStart(page()), place);
    EXPECT_GT(layout().pages().PageEnd(page()), place);
    window_->OnCommand(kCmdNextPage);
    EXPECT_GT(layout().pages().PageStart(page()), place);
}

TEST_F(TwoPageSpreadTest, ATextBookKeepsTheHandheldPageUntilTheSheetGivesItTheOther) {
    std::string text;
    for (int i = 0; i < 600; ++i) text += "Line " + std::to_string(i) + " of a text book that runs on.\n";
    Settings().LastFile = WriteBook("plain.txt", text);
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    Resize(1400, 760);
    EXPECT_EQ(layout().geometry().textArea.left, 10) << "the handheld's page";
    EXPECT_EQ(layout().PagesShown(), 1);
    window_->GoToPage(5);
    const std::uint32_t place = layout().pages().PageStart(page());
    ASSERT_EQ(std::remove(Settings().LastFile.c_str()), 0);
    const std::size_t dialogsBefore = Dialogs().size();

    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
        if (!sheet) return AnswerDialog(dialog);
        sheet->Tabs()->setCurrentWidget(sheet->PageSetup());  // filled when first shown
        sheet->PageSetup()->TextBookPageBox()->setChecked(true);
        sheet->PageSetup()->MarginBox()->setValue(1.5);
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdSetting);
    platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });

    EXPECT_EQ(Settings().TextBookPage, 1u);
    EXPECT_EQ(Settings().PageMargin, 15u);
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Dialogs().size(), dialogsBefore) << "laid out again without the file";
    EXPECT_EQ(layout().PagesShown(), 2);
    EXPECT_GT(layout().geometry().textArea.left, 10);
    EXPECT_LE(layout().pages().PageStart(page()), place);
    EXPECT_GT(layout().pages().PageEnd(page() + 1), place) << "the place stays on screen";
}

}  // namespace
