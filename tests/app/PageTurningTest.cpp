// Turning pages in the real window: clicks with "Click for Page Flip", the keys, the wheel,
// the toolbar, the scroll bar, Go To and auto scroll.

#include <gtest/gtest.h>

#include "layout/ScrollBarRoom.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "app/PageView.h"
#include "layout/PageLayout.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "ui/GoToDialog.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Puts a long book on page 2 of a real window, sends it one input and compares the page the layout
// then reports. OpenLongBook starts a new window each time, so a test sets the options it needs
// first and looks up views, buttons and the scroll bar afterwards. The settings instance is shared
// with the window and carries the orientation, click and auto scroll options into it. Page numbers
// count from 0, and the last page is known only once the book is laid out, which is why several
// expectations are functions of it.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class PageTurningTest : public AppFixture {
protected:
    // A book of some fifty pages in the window, in orientation `display`, on page 2.
    void OpenLongBook(std::uint32_t display = 0) {
        std::string text;
        // A line break after each eighth word makes 300 short lines, enough to fill many pages in
        // every orientation.
        for (int i = 0; i < 2400; ++i) text += "word" + std::to_string(i) + (i % 8 == 7 ? "\n" : " ");
        // The orientation and the file go into the settings before StartWindow, which opens the
        // book from them.
        Settings().Display = display;
        Settings().LastFile = WriteBook("long.txt", text);
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
        // With more than ten pages, a step from page 2 can't be mistaken for a jump to the last
        // page.
        ASSERT_GT(layout().pageCount(), 10);
        window_->GoToPage(2);
    }

    const layout::PageLayout& layout() const { return window_->pageLayout(); }
    std::int32_t page() const { return layout().currentPage(); }
    QAction* Button(int command) const { return window_->ActionsFor(command).front(); }


    // The active window is cleared first, so that the window is no longer active when the event
    // reaches it. Sending the event directly has it handled before this returns.
    void Deactivate() {
        QApplication::setActiveWindow(nullptr);
        QEvent deactivate(QEvent::ActivationChange);
        QApplication::sendEvent(window_.get(), &deactivate);
    }
};

TEST_F(PageTurningTest, ClickForPageFlipTurnsByHalvesInEachOrientation) {
    Settings().UseClick = 1;
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        OpenLongBook(display);
        const platform::Rect client = layout().geometry().clientRect;
        const QPoint middle(client.right / 2, client.bottom / 2);
        // One pixel past the middle line on the side that reads on: below it in portrait, left of
        // it in both other orientations. With the middle at (120, 147) that is (120, 148) or (119,
        // 147).
        const QPoint forward = display == 0 ? middle + QPoint(0, 1) : middle - QPoint(1, 0);
        QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, middle);
        EXPECT_EQ(page(), 1) << "the middle line turns back";
        QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, forward);
        EXPECT_EQ(page(), 2);
        // With this option on, a left click must turn the page without opening a popup menu as
        // well.
        EXPECT_TRUE(Popups().empty());
    }
}

TEST_F(PageTurningTest, KeysWheelAndToolbarTurnPages) {
    struct Case {
        const char* name;
        std::uint32_t display;
        // Run after the book is opened. The actions therefore capture the fixture and not a view
        // or button, which would belong to the window before.
        std::function<void()> act;
        std::function<std::int32_t(std::int32_t last)> page;  // from page 2
    };
    auto key = [this](Qt::Key k) {
        return [this, k] { QTest::keyClick(window_->pageView(), k); };
    };
    auto at = [](std::int32_t p) { return [p](std::int32_t) { return p; }; };
    // Arrow keys follow the reading direction: Left reads on in vertical writing, and Right goes
    // back in landscape. Wheel movement adds up across events, so -60 twice makes -120, one page
    // on, while 240 is two pages back, from 2 to 0.
    const Case cases[] = {
        {"Down", 0, key(Qt::Key_Down), at(3)},
        {"Up", 0, key(Qt::Key_Up), at(1)},
        {"Page Down", 0, key(Qt::Key_PageDown), at(3)},
        {"Page Up", 0, key(Qt::Key_PageUp), at(1)},
        {"Space", 0, key(Qt::Key_Space), at(3)},
        {"Right in portrait", 0, key(Qt::Key_Right), at(3)},
        {"Left in portrait", 0, key(Qt::Key_Left), at(1)},
        {"Left in vertical writing", 1, key(Qt::Key_Left), at(3)},
        {"Right in landscape", 2, key(Qt::Key_Right), at(1)},
        {"Down in landscape", 2, key(Qt::Key_Down), at(3)},
        {"Home", 0, key(Qt::Key_Home), at(0)},
        {"End", 0, key(Qt::Key_End), [](std::int32_t last) { return last; }},
        {"a notch of the wheel towards the reader", 0, [this] { Wheel(-120); }, at(3)},
        {"two notches away", 2, [this] { Wheel(240); }, at(0)},
        {"half a notch, twice", 0, [this] { Wheel(-60); Wheel(-60); }, at(3)},
        {"Next Page", 0, [this] { Button(kCmdNextPage)->trigger(); }, at(3)},
        {"Prev Page", 0, [this] { Button(kCmdPrevPage)->trigger(); }, at(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLongBook(c.display);
        c.act();
        EXPECT_EQ(page(), c.page(layout().pageCount() - 1));
        // The page box shows progress through the book as a percentage, not the page number.
        EXPECT_EQ(window_->pageBox()->text().toInt(), layout().Progress());
    }
}

TEST_F(PageTurningTest, TheScrollBarFollowsThePageAndTurnsIt) {
    struct Case {
        std::uint32_t display;
        QAbstractSlider::SliderAction action;
        std::function<std::int32_t(std::int32_t last)> page;  // from page 2
    };
    // On a rotated page the bar's values run against the page numbers. With 50 pages, page 2 sits
    // at 49 - 2 = 47, so a single step down to 46 shows page 3, and the minimum, 0, is page 49.
    const Case cases[] = {
        {0, QAbstractSlider::SliderSingleStepAdd, [](std::int32_t) { return 3; }},
        {0, QAbstractSlider::SliderToMinimum, [](std::int32_t) { return 0; }},
        // The left arrow of a rotated page's bar reads on: its first page is at the right end.
        {2, QAbstractSlider::SliderSingleStepSub, [](std::int32_t) { return 3; }},
        {2, QAbstractSlider::SliderPageStepAdd, [](std::int32_t) { return 1; }},
        {1, QAbstractSlider::SliderToMinimum, [](std::int32_t last) { return last; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        OpenLongBook(c.display);
        QScrollBar* bar = window_->scrollBar();
        EXPECT_FALSE(bar->isVisible());
        Button(kCmdScrollBar)->trigger();
        ASSERT_TRUE(bar->isVisible());
        // In the strip the page left for it, beside the text.
        const platform::Rect place = layout::ScrollBarInItsStrip(layout().geometry());
        EXPECT_EQ(bar->geometry(), QRect(place.left, place.top, place.Width(), place.Height()));
        EXPECT_EQ(bar->orientation(), c.display == 0 ? Qt::Vertical : Qt::Horizontal);
        // The page count is read after the bar is shown, because a page that gives up room for it
        // may break into a different number of pages.
        EXPECT_EQ(bar->maximum(), layout().pageCount() - 1);
        EXPECT_EQ(bar->value(), layout().ScrollPosition());
        bar->triggerAction(c.action);
        EXPECT_EQ(page(), c.page(layout().pageCount() - 1));
        // The bar must agree with the layout after the turn too, or its next action would start
        // from a stale position.
        EXPECT_EQ(bar->value(), layout().ScrollPosition());
        // The same command hides the bar again, leaving it as the next case expects to find it.
        Button(kCmdScrollBar)->trigger();
        EXPECT_FALSE(bar->isVisible());
    }
}

TEST_F(PageTurningTest, GoToTakesAPercentageOfTheBook) {
    OpenLongBook();
    const std::int32_t last = layout().pageCount() - 1;
    struct Case {
        const char* name;
        // Null and not merely empty, because an empty string would be a value to type.
        QString typed;  // null: the proposed value as it stands
        int result;
        std::int32_t page;  // from page 2
    };
    // A percentage is rounded up to a page. With 50 pages `last` is 49, and (50 * 49 + 99) / 100
    // gives 25: page 25 is 51% of the way, while page 24 falls just short of half. Input that is
    // out of range or doesn't fit a number leaves the page alone, even when the dialog is
    // accepted.
    const Case cases[] = {
        {"0 is the first page", "0", QDialog::Accepted, 0},
        {"100 is the last page", "100", QDialog::Accepted, last},
        {"50 is the first page at least half way", "50", QDialog::Accepted, (50 * last + 99) / 100},
        {"the proposed value stays", QString(), QDialog::Accepted, 2},
        {"Cancel changes nothing", "100", QDialog::Rejected, 2},
        {"beyond 100 changes nothing", "101", QDialog::Accepted, 2},
        {"a number too long for any percentage", "99999999999999999999", QDialog::Accepted, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window_->GoToPage(2);
        const QString progress = QString::number(layout().Progress());
        QString proposed;
        bool selected = false;
        // The dialog is modal, so this runs inside the click below, and the captured values are
        // filled in by the time the click returns.
        platform::qt::SetModalHook([&](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>("percentField");
            proposed = field->text();
            // The proposed value comes selected, so that typing replaces it.
            selected = field->selectedText() == proposed;
            if (!c.typed.isNull()) field->setText(c.typed);
            return c.result;
        });
        QTest::mouseClick(window_->pageBox(), Qt::LeftButton);
        EXPECT_EQ(proposed, progress);
        EXPECT_TRUE(selected);
        EXPECT_EQ(page(), c.page);
    }
}

TEST_F(PageTurningTest, TheGoToDialogAsksForDigitsOnly) {
    ui::GoToDialog dialog(nullptr, 40);
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
    // Sorted, so the comparison doesn't depend on the order in which the children are found.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"% of page:", "Cancel", "To"}));
    EXPECT_EQ(dialog.Field()->alignment(), Qt::AlignCenter);
    // The minus sign and the letter are refused and the digits kept. The result is 57 and not
    // 4057, because the first digit replaces the selected 40.
    QTest::keyClicks(dialog.Field(), "-5x7");
    EXPECT_EQ(dialog.Field()->text().toStdString(), "57");
    EXPECT_EQ(dialog.Value(), 57);
}

TEST_F(PageTurningTest, AutoScrollTurnsPagesUntilTheLastPage) {
    Settings().AutoScroll = 1;  // a tenth of a second
    OpenLongBook();
    QAction* button = Button(kCmdAutoScroll);
    button->trigger();
    EXPECT_TRUE(window_->autoScrollOn());
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(window_->autoScrollTimer().interval(), 100);
    // Waits for up to 100 rounds of 20 ms but ends with the first turn, so a slow machine gets
    // time and a fast one loses none.
    for (int wait = 0; wait < 100 && page() == 2; ++wait) Pump(20);
    EXPECT_GT(page(), 2);

    window_->OnCommand(kCmdLastPage);
    // No page follows the last one, so this turn leaves the page where it is and ends auto scroll:
    // the flag, the button and the timer must all show it.
    window_->OnCommand(kCmdNextPage);
    EXPECT_EQ(page(), layout().pageCount() - 1);
    EXPECT_FALSE(window_->autoScrollOn());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(window_->autoScrollTimer().isActive());
}

TEST_F(PageTurningTest, APageTurnedByHandRestartsTheAutoScrollWait) {
    Settings().AutoScroll = 20;  // two seconds
    OpenLongBook();
    Button(kCmdAutoScroll)->trigger();
    Pump(800);
    // Of 2000 ms some 1200 are left after the pause. Without a restart the time could only fall
    // further, so more than 1700 after the key press proves that the wait began anew.
    ASSERT_LT(window_->autoScrollTimer().remainingTime(), 1500);
    QTest::keyClick(window_->pageView(), Qt::Key_Down);
    EXPECT_GT(window_->autoScrollTimer().remainingTime(), 1700);
    Button(kCmdAutoScroll)->trigger();
    EXPECT_FALSE(window_->autoScrollTimer().isActive());
    EXPECT_FALSE(Button(kCmdAutoScroll)->isChecked());
}

TEST_F(PageTurningTest, DeactivationStopsAutoScroll) {
    OpenLongBook();
    Button(kCmdAutoScroll)->trigger();
    // Checked first, since the expectations below would also hold if auto scroll had never
    // started.
    ASSERT_TRUE(window_->autoScrollTimer().isActive());
    Deactivate();
    EXPECT_FALSE(window_->autoScrollOn());
    EXPECT_FALSE(window_->autoScrollTimer().isActive());
    EXPECT_FALSE(Button(kCmdAutoScroll)->isChecked());
}

}  // namespace
