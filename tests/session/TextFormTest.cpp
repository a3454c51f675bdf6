// A markup book is read in the text its side file counts its places in: with style codes
// for a book met now, without them for a side file written before the text had them.

#include <gtest/gtest.h>

#include "annotations/AnnotationStore.h"
#include "annotations/StoreContents.h"
#include "book/BookPath.h"
#include "layout/InlineCodes.h"
#include "platform/FixedFontMetrics.h"
#include "session/ReadingSession.h"
#include "settings/ReaderSettings.h"
#include "support/EpubWriter.h"
#include "support/TempDir.h"

namespace {

class TextForm : public ::testing::Test {
protected:
    void SetUp() override {
        epub_testing::EpubFixture fixture;
        fixture.chapters = {{"a.xhtml", "<h1>Title</h1><p>one <em>two</em> three</p>", ""}};
        book_ = dir_.File("book.epub");
        ASSERT_TRUE(epub_testing::WriteEpub(book_, fixture));
    }

    std::unique_ptr<session::ReadingSession> Open() {
        auto reading = std::make_unique<session::ReadingSession>(options_, dir_.File("data"));
        reading->SetFonts(metrics_);
        reading->SetPageArea({0, 0, 240, 294});
        EXPECT_EQ(reading->Open(book_), session::OpenResult::kOpened);
        return reading;
    }

    static std::u16string TextOf(const session::ReadingSession& reading) {
        return {reading.Text().begin(), reading.Text().end()};
    }
    static bool Styled(const std::u16string& text) {
        return text.find(std::u16string{layout::kCodeStart, layout::kCodeRunStyle}) != std::u16string::npos;
    }

    // What a side file of an older reader lacks.
    void ForgetTextForm() {
        annotations::AnnotationStore store;
        ASSERT_EQ(store.Open(book::SideFilePath(book_)), annotations::CRecordFile::OpenResult::kOpened);
        store.DeleteStream(annotations::kTextFormStream);
        ASSERT_TRUE(store.Commit());
        store.Close();
    }

    testing_support::TempDir dir_;
    std::string book_;
    settings::ReaderSettings options_;
    platform::FixedFontMetrics metrics_{8, {16, 16}};
};

TEST_F(TextForm, ABookMetNowIsStyledAndItsPlacesStayOnTheirWords) {
    auto reading = Open();
    const std::u16string text = TextOf(*reading);
    ASSERT_TRUE(Styled(text));
    const std::uint32_t two = static_cast<std::uint32_t>(text.find(u"two"));
    reading->annotations().bookmarks.Add(u"two", 0, two);
    reading->Close(true);

    auto again = Open();
    EXPECT_EQ(TextOf(*again), text);
    ASSERT_EQ(again->annotations().bookmarks.size(), 1u);
    EXPECT_EQ(again->annotations().bookmarks[0].position(), two);
}

TEST_F(TextForm, ASideFileWrittenBeforeTheStyleCodesKeepsTheTextItCountsIn) {
    auto first = Open();
    first->annotations().bookmarks.Add(u"start", 0, 0);
    first->Close(true);
    ForgetTextForm();

    auto old = Open();
    const std::u16string plain = TextOf(*old);
    ASSERT_FALSE(Styled(plain));
    const std::uint32_t two = static_cast<std::uint32_t>(plain.find(u"two"));
    old->annotations().bookmarks.Add(u"two", 0, two);
    old->Close(true);

    auto again = Open();
    EXPECT_EQ(TextOf(*again), plain) << "saving did not turn the side file into a styled one";
    ASSERT_EQ(again->annotations().bookmarks.size(), 2u);
    EXPECT_EQ(plain.substr(again->annotations().bookmarks[1].position(), 3), u"two");
}

}  // namespace
