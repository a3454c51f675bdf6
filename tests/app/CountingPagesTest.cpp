// A long book in the real window: it shows the page of the reading place at once, counts
// the pages on a thread, and ends with the table and the text the synchronous layout gives.

#include <gtest/gtest.h>

#include <algorithm>

#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <unistd.h>

#include "app/CReaderWnd.h"
#include "app/PageView.h"
#include "app/StatusLine.h"
#include "book/BackgroundLoad.h"
#include "book/CBookDoc.h"
#include "platform/qt/ModalRunner.h"
#include "layout/PageLayout.h"
#include "layout/Paginate.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// Hard-wrapped lines of words, so that smart line feed has line ends to join, and more
// units than the window lays out at once.
std::string ManyPagesOfWords() {
    std::string text;
    for (int i = 0; text.size() <= layout::PageLayout::kLayOutAtOnceUnits + 200000; ++i)
        text += "word" + std::to_string(i) + (i % 9 == 8 ? (i % 45 == 44 ? ".\n" : "\n") : " ");
    return text;
}

class CountingPagesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Settings().SmartCR = 1;
        book_ = WriteBook("long.txt", ManyPagesOfWords());
        StartWindow();  // on the Select Book screen
    }
    const layout::PageLayout& layout() const { return window_->pageLayout(); }
    std::uint32_t PageStart() const { return layout().pages().PageStart(layout().currentPage()); }
    void Open() {
        window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(book_));
        ASSERT_TRUE(window_->bookLoaded());
        loaded_ = std::u16string(window_->document().BookText.get(), window_->document().textLength);
    }
    bool WaitForTable() {
        QElapsedTimer timer;
        timer.start();
        while (layout().Counting() && timer.elapsed() < 30000) Pump(10);
        return !layout().Counting();
    }
    // The table and the text of the synchronous layout of the text as loaded.
    void ExpectSynchronousResult() {
        std::u16string text = loaded_;
        layout::PageTable table;
        layout::Paginate(table, {text.data(), text.size()}, layout().geometry(), layout().Rules(), true);
        ASSERT_EQ(layout().pages().rows().size(), table.rows().size());
        for (std::size_t i = 0; i < table.rows().size(); ++i)
            ASSERT_EQ(layout().pages().rows()[i].start, table.rows()[i].start) << "row " << i;
        EXPECT_EQ(std::u16string_view(window_->document().BookText.get(), window_->document().textLength), text);
    }

    std::string book_;
    std::u16string loaded_;
};

TEST_F(CountingPagesTest, TheFirstPageShowsWhileThePagesAreCounted) {
    Open();
    EXPECT_TRUE(layout().Counting());
    EXPECT_EQ(window_->pageBox()->text(), QString::fromUtf16(u"\u2026"));
    EXPECT_EQ(layout().pageCount(), layout::PageLayout::kPagesAhead);
    EXPECT_FALSE(window_->scrollBar()->isEnabled());
    EXPECT_EQ(window_->statusLine()->pageText(), QString::fromUtf16(u"Page 1 of \u2026"));
    // Turning works on the pages laid out, and past them.
    for (int i = 0; i < layout::PageLayout::kPagesAhead + 2; ++i) window_->OnCommand(kCmdNextPage);
    const std::uint32_t read = PageStart();
    EXPECT_GT(read, 0u);
    ASSERT_TRUE(WaitForTable());
    ExpectSynchronousResult();
    EXPECT_EQ(PageStart(), read);
    EXPECT_EQ(layout().currentPage(), layout::PageLayout::kPagesAhead + 2);
    EXPECT_EQ(window_->pageBox()->text(), QString::number(layout().Progress()));
    EXPECT_TRUE(window_->scrollBar()->isEnabled());
}

// Two pages side by side turn on past the pages laid out ahead from the page after the
// right one, as they do over the pages laid out.
TEST_F(CountingPagesTest, ASpreadTurnsPastThePagesLaidOutAheadByBothItsPages) {
    Settings().TextBookPage = 1;
    Settings().TwoPages = 1;
    window_->ShowBookList(false, false);  // a hidden page takes its new size once shown
    window_->resize(1400, 760);
    Pump(300);
    Open();
    ASSERT_TRUE(layout().Counting());
    ASSERT_EQ(layout().PagesShown(), 2);
    for (int i = 0; i < layout::PageLayout::kPagesAhead / 2 + 2; ++i) {
        SCOPED_TRACE(i);
        const std::int32_t right = std::min(layout().currentPage() + 1, layout().pageCount() - 1);
        const std::uint32_t after = layout().pages().PageEnd(right);
        window_->OnCommand(kCmdNextPage);
        EXPECT_EQ(PageStart(), after);
    }
    ASSERT_TRUE(WaitForTable());
}

// A relayout during the count (a smaller page) cancels it: the table in place is the
// new page size's, and the reading place stays.
TEST_F(CountingPagesTest, ARelayoutDuringTheCountLeavesNoStaleTable) {
    Open();
    window_->OnCommand(kCmdNextPage);
    const std::uint32_t read = PageStart();
    window_->resize(window_->width() - 120, window_->height() - 80);
    // The resize reaches the page view through the event loop; an optimised build may have
    // the first count done before it does.
    QElapsedTimer timer;
    timer.start();
    while (layout().geometry().clientRect.right != window_->pageView()->width() && timer.elapsed() < 5000)
        Pump(1);
    ASSERT_TRUE(WaitForTable());
    ExpectSynchronousResult();
    EXPECT_EQ(layout().geometry().clientRect.right, window_->pageView()->width());
    EXPECT_LE(PageStart(), read);
    EXPECT_GT(layout().pages().PageEnd(layout().currentPage()), read);
}

// Go To the last page waits for the table; closing the book during the count drops it,
// keeps the place read and leaves nothing running.
TEST_F(CountingPagesTest, CommandsWaitForTheTableAndCloseDropsIt) {
    Open();
    window_->OnCommand(kCmdLastPage);
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(layout().currentPage(), layout().pageCount() - 1);

    window_->OnCommand(kCmdOk);
    Open();
    window_->OnCommand(kCmdNextPage);
    const std::uint32_t read = PageStart();
    window_->OnCommand(kCmdOk);
    EXPECT_FALSE(layout().Counting());
    Pump();
    Open();
    EXPECT_EQ(PageStart(), read);  // the saved place shows before the pages before it are counted
    EXPECT_EQ(window_->statusLine()->pageText(), QString::fromUtf16(u"Page \u2026 of \u2026"));
    ASSERT_TRUE(WaitForTable());
    EXPECT_EQ(PageStart(), read);
    ExpectSynchronousResult();
}

// A text too long to decode at once: its first page shows from the part decoded first,
// pages turn on it, and Book Information, which counts the whole text's characters, waits
// until the text is in; everything ends as the synchronous open leaves it.
TEST_F(CountingPagesTest, ALongTextShowsWhileItIsDecodedAndWhatReadsItAllWaits) {
    std::string words = ManyPagesOfWords();
    while (words.size() < book::CBookDoc::kLoadAheadBytes + (512u << 10)) words += words;
    book_ = WriteBook("longer.txt", words);
    std::vector<std::string> characters;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* form = dialog.findChild<QFormLayout*>();
        for (int row = 0; form && row < form->rowCount(); ++row) {
            auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            auto* field = qobject_cast<QLineEdit*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            if (label && field && label->text().contains("Characters"))
                characters.push_back(field->text().toStdString());
        }
        return int(QDialog::Accepted);
    });
    window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(book_));
    ASSERT_TRUE(window_->bookLoaded());
    ASSERT_TRUE(window_->session().Loading());
    EXPECT_EQ(window_->pageBox()->text(), QString::fromUtf16(u"\u2026"));
    window_->OnCommand(kCmdBookInformation);
    EXPECT_TRUE(characters.empty()) << "it waits for the text";
    for (int i = 0; i < 3; ++i) window_->OnCommand(kCmdNextPage);
    const std::uint32_t read = PageStart();
    EXPECT_GT(read, 0u);
    ASSERT_TRUE(WaitForTable());
    EXPECT_FALSE(window_->session().Loading());
    ASSERT_EQ(characters.size(), 1u) << "it ran once the text was in";
    window_->OnCommand(kCmdBookInformation);
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0], characters[1]);
    // As loaded: each LF is a CR.
    loaded_.assign(words.begin(), words.end());
    for (char16_t& unit : loaded_)
        if (unit == u'\n') unit = u'\r';
    ExpectSynchronousResult();
    EXPECT_EQ(PageStart(), read);
    platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
}

// Another program cuts the book short while the rest of it is read from the mapped file: the
// read meets the file's end, the reader says the book changed and opens it as it is now.
TEST_F(CountingPagesTest, ALongTextCutShortWhileItLoadsIsOpenedAgainAsItIsNow) {
    std::string words = ManyPagesOfWords();
    while (words.size() < book::CBookDoc::kLoadAheadBytes + (512u << 10)) words += words;
    book_ = WriteBook("cut.txt", words);
    const std::size_t kept = 300000;
    book::BackgroundLoad::SetBeforeReading([this, kept] { ASSERT_EQ(truncate(book_.c_str(), kept), 0); });
    window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(book_));
    ASSERT_TRUE(window_->bookLoaded());
    ASSERT_TRUE(window_->session().Loading());
    QElapsedTimer timer;
    timer.start();
    while (Dialogs().empty() && timer.elapsed() < 30000) Pump(10);
    book::BackgroundLoad::SetBeforeReading(nullptr);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{
                             "The book was changed on disk since it was opened, and is opened again: " + book_});
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_FALSE(window_->session().Loading());
    EXPECT_EQ(window_->document().textLength, kept) << "one unit a byte, as the words are ASCII";
    window_->OnCommand(kCmdNextPage);
    EXPECT_TRUE(window_->isVisible());
}

}  // namespace
