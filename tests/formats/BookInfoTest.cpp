// The information block: the nine fields as the scanner reads them, whatever the block
// holds, and where the values come from for the open book.

#include <gtest/gtest.h>

#include <string>

#include "book/BookFixture.h"
#include "formats/BookInfo.h"
#include "support/QrkBook.h"

namespace {

using formats::BookInfoValues;
using testing_support::EntryOfKind;
using testing_support::FinishBook;
using testing_support::Utf16LeBytes;

// The two-marks-in-a-row case below expects field 5, so the mark's own value is also a valid field
// number. The unit after an opening mark is therefore taken as a number even when it equals the
// mark.
constexpr char16_t M = formats::kInfoMark;

// Hands the block over in slices of at most piece units, with the last slice trimmed to what
// remains, and one scanner lives through all the slices. piece must not be 0, or the loop would
// never advance.
BookInfoValues Scan(const std::u16string& block, std::size_t piece) {
    formats::BookInfoScanner scanner;
    for (std::size_t at = 0; at < block.size(); at += piece)
        scanner.Feed(block.data() + at, std::min(piece, block.size() - at));
    return scanner.values();
}

// Fields left out of the list keep their default value, so comparing the whole result also shows
// that the scanner put nothing into the others.
BookInfoValues Fields(std::initializer_list<std::pair<std::size_t, std::u16string>> set) {
    BookInfoValues values;
    for (const auto& [field, value] : set) values[field] = value;
    return values;
}

TEST(BookInfoScanner, ReadsTheFieldsWhateverTheBlockHolds) {
    const std::u16string longValue(1200, u'x');
    const struct {
        const char* name;
        std::u16string block;
        BookInfoValues values;
    } cases[] = {
        {"fields in any order",
         {M, 1, u'A', u'n', M, M, 0, u'T', M},
         Fields({{0, u"T"}, {1, u"An"}})},
        {"units outside a field are skipped", {u'z', M, 8, u'9', M, u'q'}, Fields({{8, u"9"}})},
        {"an empty field 3", {M, 0, u'T', M, M, 3, M}, Fields({{0, u"T"}})},
        {"a field number above 8 is dropped", {M, 9, u'x', M, M, 2, u'P', M}, Fields({{2, u"P"}})},
        {"a value is cut to 999 units", std::u16string{M, 7} + longValue + M,
         Fields({{7, std::u16string(999, u'x')}})},
        {"a field without its closing mark is dropped",
         {M, 0, u'T', M, M, 1, u'c', u'u', u't'},
         Fields({{0, u"T"}})},
        {"the mark as a field number", {M, M, u'p', M}, Fields({{5, u"p"}})},
        {"a later field replaces an earlier one",
         {M, 4, u'1', M, M, 4, u'2', M},
         Fields({{4, u"2"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pieces of 1 and 3 units split numbers, values and marks between calls, so the scanner
        // has to carry its state from one Feed to the next. The size plus one gives the whole
        // block in a single call.
        for (std::size_t piece : {std::size_t{1}, std::size_t{3}, c.block.size() + 1})
            EXPECT_EQ(Scan(c.block, piece), c.values);
    }
}

class BookInfoOfBook : public book_test::BookFixture {
protected:
    // The bytes go through the same file loading as a user's book, and the name goes with them
    // because the plain text case needs another one.
    bool LoadBook(const formats::QrkWriter& writer, const std::string& name = "book.qrk") {
        const testing_support::QrkBytes book = FinishBook(writer);
        return Load(std::string(book.begin(), book.end()), 1, name);
    }
};

TEST_F(BookInfoOfBook, ComesFromEntryOneOfTheOpenPackagedBook) {
    formats::QrkWriter withInfo;
    // Entries are numbered in the order they are added: the chapter is entry 0, which makes the
    // information block entry 1.
    withInfo.AddChapter(u"text", 2);
    const BookInfoValues values = Fields({{0, u"Quirel"}, {3, u"2024"}, {8, u"free"}});
    withInfo.AddBookInfo(values);
    ASSERT_TRUE(LoadBook(withInfo));
    EXPECT_EQ(formats::LoadBookInfo(doc, doc), values);
    EXPECT_EQ(formats::LoadBookInfo(doc, doc), values) << "read afresh each time";

    // The same block is now entry 2, behind two chapters, and must be ignored although its content
    // is good.
    formats::QrkWriter infoElsewhere;
    infoElsewhere.AddChapter(u"text", 2);
    infoElsewhere.AddChapter(u"more", 2);
    infoElsewhere.AddBookInfo(values);
    ASSERT_TRUE(LoadBook(infoElsewhere));
    EXPECT_EQ(formats::LoadBookInfo(doc, doc), BookInfoValues{}) << "only entry 1 is looked at";

    formats::QrkWriter chapterOnly;
    chapterOnly.AddChapter(u"text", 2);
    ASSERT_TRUE(LoadBook(chapterOnly));
    EXPECT_EQ(formats::LoadBookInfo(doc, doc), BookInfoValues{});

    // The book with values is loaded first so that any left over from it would show up once the
    // plain text is open.
    ASSERT_TRUE(LoadBook(withInfo));
    ASSERT_TRUE(Load("plain", 1, "plain.txt"));
    EXPECT_EQ(formats::LoadBookInfo(doc, doc), BookInfoValues{}) << "a plain text has none";
}

TEST_F(BookInfoOfBook, ABlockPastTheFileIsNotRead) {
    formats::QrkWriter writer;
    writer.AddChapter(u"text", 2);
    formats::ChapterEntry entry = EntryOfKind(formats::kKindBookInfo, false);
    writer.AddEntry(entry, Utf16LeBytes(std::u16string{M, 0, u'T', M}));
    testing_support::QrkBytes book = FinishBook(writer);
    // Patched after FinishBook because EntryAt looks the entry up in the finished bytes. The new
    // value lies 16 below the top of 32 bits, far beyond this small file, yet the book itself must
    // still open.
    formats::WriteLe32(&book[testing_support::EntryAt(book, 1) + 4], 0xFFFFFFF0);
    ASSERT_TRUE(Load(std::string(book.begin(), book.end()), 1, "book.qrk"));
    EXPECT_EQ(formats::LoadBookInfo(doc, doc), BookInfoValues{});
}

}  // namespace
