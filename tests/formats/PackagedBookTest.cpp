// Opening packaged books and switching their chapters: books written by the packer, read
// byte by byte as the format lays them out, and damaged ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "codec/Decoders.h"
#include "formats/LzssExpander.h"
#include "formats/PackagedBook.h"
#include "support/QrkBook.h"

namespace {

using formats::ReadLe16;
using formats::ReadLe32;
using testing_support::Compressed;
using testing_support::EntryAt;
using testing_support::EntryOfKind;
using testing_support::FinishBook;
using testing_support::QrkBytes;
using testing_support::RawChapter;

using namespace std::string_literals;

// With a chapter link, whose codes hold 0 units.
const std::u16string kChapterZero =
    u"Chapter zero\r第零章\u0001\u0000\u0002\u0000link\u0002\u0000\u0000"s;
const std::u16string kChapterTwo = u"Chapter two";
const std::u16string kChapterThree = u"Chapter three";
// Entries are numbered in the order they are added to the writer, the information block included:
// chapter 0, information 1, chapters 2 and 3, picture 4.
constexpr std::uint32_t kPictureEntry = 4;

// Chapters 0, 2 and 3 around the information block, then a picture that is not a chapter.
QrkBytes ThreeChapters() {
    formats::QrkWriter writer;
    writer.AddChapter(kChapterZero, codec::kUtf16);
    formats::BookInfoValues info;
    info[0] = u"Title";
    writer.AddBookInfo(info);
    // An encoding unlike that of the other two chapters, so a switch to this one shows in
    // Encode().
    writer.AddChapter(kChapterTwo, codec::kShiftJis);
    writer.AddChapter(kChapterThree, codec::kUtf16);
    // The bytes need not be an image: the layout test looks only at the size given here, 40 by 30,
    // and at the entry's kind and openable fields.
    const std::uint8_t notAnImage[] = {1, 2, 3};
    writer.AddPicture(notAnImage, 40, 30);
    return FinishBook(writer);
}

// A book whose chapter 0 is `data`, written as the entry `entry` says.
QrkBytes OneChapter(const QrkBytes& data,
                    formats::ChapterEntry entry = EntryOfKind(formats::kKindChapter, true)) {
    formats::QrkWriter writer;
    writer.AddEntry(entry, data);
    return FinishBook(writer);
}

class PackagedBook : public book_test::BookFixture {
protected:
    // The chapter has to be set before Load, which takes doc.currentChapter as the one to open.
    // Encode starts as kBig5, which no chapter of ThreeChapters uses, so a change made by the load
    // is visible.
    bool LoadBook(const QrkBytes& bytes, std::uint32_t chapter = 0) {
        doc.currentChapter = chapter;
        return Load(std::string(bytes.begin(), bytes.end()), codec::kBig5, "book.qrk");
    }
    // Checks that a refused load left no text, table or open file and gave exactly one error
    // message.
    void ExpectRefusedAsNotPackaged() {
        EXPECT_EQ(doc.isOpen, 0);
        EXPECT_EQ(doc.BookText, nullptr);
        EXPECT_EQ(doc.chapterTable.count(), 0u);
        EXPECT_EQ(messages.texts, std::vector<std::string>{"This is not a Quirel File!"});
        EXPECT_EQ(messages.icons, std::vector<platform::MessageIcon>{platform::MessageIcon::Error});
        // Cleared so that the next call in a loop again sees only its own message.
        messages = {};
    }
};

TEST(QrkLayout, TheHeaderTableAndDataLieWhereReadersLookForThem) {
    const QrkBytes book = ThreeChapters();
    EXPECT_EQ(std::string(book.begin() + 2, book.begin() + 5), "QRK");
    ASSERT_EQ(ReadLe32(&book[book.size() - 8]), 5u) << "the trailer counts the entries";
    const std::size_t zero = EntryAt(book, 0);
    // The table ends where the 8-byte trailer begins, and its entries take 20 bytes each. A reader
    // therefore works back from the end of the file: the count first, then the table, then the
    // data.
    EXPECT_EQ(zero, book.size() - 8 - 5 * 20);
    // Fields of an entry, by offset: 0 where the data starts, 4 its size, 8 width, 10 height, 12
    // kind, 16 openable.
    EXPECT_EQ(ReadLe32(&book[zero]), 12u) << "the first data follows the header";
    const std::uint32_t size = ReadLe32(&book[zero + 4]);
    EXPECT_EQ(book[zero + 12], 0) << "kind: text chapter";
    EXPECT_NE(ReadLe32(&book[zero + 16]), 0u) << "openable";
    // A chapter's data has a 12-byte header of its own. As the data starts at 12, byteLength lies
    // at 12, the encoding at 16 and the compressed stream at 24. The length counts bytes of
    // expanded text, two to a unit.
    EXPECT_EQ(ReadLe32(&book[12]), 2 * kChapterZero.size()) << "byteLength";
    EXPECT_EQ(ReadLe32(&book[16]), codec::kUtf16) << "encoding";
    // Filled with question marks so that a unit the expander fails to write shows up as a
    // difference.
    std::u16string expanded(kChapterZero.size(), u'?');
    formats::LzssExpander expander(expanded.data(), 2 * expanded.size());
    // The entry's size includes the chapter header, so 12 comes off to leave the stream.
    expander.Feed(&book[24], size - 12);
    EXPECT_EQ(expanded, kChapterZero);

    const std::size_t info = EntryAt(book, 1);
    EXPECT_EQ(book[info + 12], 4) << "entry 1 is the information block";
    const std::uint32_t infoAt = ReadLe32(&book[info]);
    EXPECT_EQ(infoAt, 12 + size) << "each block follows the one before";
    // The block is stored uncompressed: a 5, the number of the value, its text, and a closing 5.
    // Only value 0 was set, so these 8 units, 16 bytes, are the whole block.
    const std::u16string units = {5, 0, u'T', u'i', u't', u'l', u'e', 5};
    ASSERT_EQ(ReadLe32(&book[info + 4]), 2 * units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
        EXPECT_EQ(ReadLe16(&book[infoAt + 2 * i]), units[i]);

    const std::size_t picture = EntryAt(book, kPictureEntry);
    EXPECT_EQ(ReadLe16(&book[picture + 8]), 40) << "width";
    EXPECT_EQ(ReadLe16(&book[picture + 10]), 30) << "height";
    EXPECT_NE(book[picture + 12], 0) << "a picture is not a chapter";
    EXPECT_EQ(ReadLe32(&book[picture + 16]), 0u) << "nor openable";
}

TEST_F(PackagedBook, OpeningLoadsChapterZeroAndKeepsTheFileOpen) {
    ASSERT_TRUE(LoadBook(ThreeChapters()));
    EXPECT_EQ(Text(), kChapterZero);
    // The text is followed by a 0 unit that textLength does not count.
    EXPECT_EQ(doc.BookText[doc.textLength], 0);
    // The file stays open because later chapters are read from it on demand.
    EXPECT_EQ(doc.isOpen, 1);
    EXPECT_EQ(doc.isPackaged, 1);
    EXPECT_EQ(doc.currentChapter, 0u);
    EXPECT_EQ(doc.chapterTable.count(), 5u);
    // A short chapter still gets the smallest buffer the document uses.
    EXPECT_EQ(doc.textCapacity, input::kMinTextCapacity);
    EXPECT_EQ(Encode(), codec::kUtf16) << "the chapter's encoding becomes Encode";
    EXPECT_TRUE(messages.texts.empty());
    // The title comes from the file name book.qrk, not from the Title stored in the information
    // block.
    EXPECT_EQ(doc.title, "book");
}

TEST_F(PackagedBook, ChapterRequestsFallBackToChapterZero) {
    const struct {
        std::uint32_t asked;
        std::uint32_t loaded;
        const std::u16string& text;
    } cases[] = {
        {2, 2, kChapterTwo},
        {3, 3, kChapterThree},
        {1, 0, kChapterZero},              // the information block
        {kPictureEntry, 0, kChapterZero},  // a picture
        {5, 0, kChapterZero},              // chapterCount
        {0xFFFFFFFF, 0, kChapterZero},
    };
    ASSERT_TRUE(LoadBook(ThreeChapters()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // Starting from chapter 3 makes a fallback to chapter 0 a real switch, not text left over
        // from the case before.
        ASSERT_TRUE(LoadChapter(3));
        ASSERT_TRUE(LoadChapter(c.asked));
        EXPECT_EQ(doc.currentChapter, c.loaded);
        EXPECT_EQ(Text(), c.text);
    }
    ASSERT_TRUE(LoadChapter(2));
    EXPECT_EQ(Encode(), codec::kShiftJis);
}

TEST_F(PackagedBook, TheSavedChapterOpensTheBook) {
    ASSERT_TRUE(LoadBook(ThreeChapters(), 3));
    EXPECT_EQ(doc.currentChapter, 3u);
    EXPECT_EQ(Text(), kChapterThree);
    // Entry 1 is the information block, so a saved chapter of 1 falls back to 0 just as a request
    // for it does.
    ASSERT_TRUE(LoadBook(ThreeChapters(), 1));
    EXPECT_EQ(doc.currentChapter, 0u);
}

TEST_F(PackagedBook, AChapterThatIsNotOpenableChangesNothing) {
    formats::QrkWriter writer;
    writer.AddChapter(kChapterZero, codec::kUtf16);
    // Takes up entry 1, which makes the chapter added next number 2.
    writer.AddBookInfo({});
    // A text chapter by kind, but not openable. Unlike a picture or a number out of range, it does
    // not fall back to chapter 0: the request fails.
    writer.AddEntry(EntryOfKind(formats::kKindChapter, false), RawChapter(4, 0, Compressed(u"no")));
    const QrkBytes book = FinishBook(writer);
    ASSERT_TRUE(LoadBook(book));
    const char16_t* before = doc.BookText.get();
    EXPECT_FALSE(LoadChapter(2));
    // The same pointer as before shows that the refusal came before the text buffer was replaced.
    EXPECT_EQ(doc.BookText.get(), before);
    EXPECT_EQ(Text(), kChapterZero);
    EXPECT_EQ(doc.currentChapter, 0u);
    EXPECT_FALSE(LoadBook(book, 2)) << "nor can it open the book";
    // A failed switch keeps the text, but a failed opening leaves none, not even that of the book
    // loaded before.
    EXPECT_EQ(doc.BookText, nullptr);
    EXPECT_TRUE(messages.texts.empty()) << "silently";
}

TEST_F(PackagedBook, OnlyAnOpenPackagedBookSwitchesChapters) {
    ASSERT_TRUE(LoadBook(ThreeChapters()));
    doc.Close();
    EXPECT_FALSE(LoadChapter(2));
    // Close gives up the file but not the text already loaded, so only switching stops working.
    EXPECT_EQ(Text(), kChapterZero);
    ASSERT_TRUE(Load("plain", codec::kBig5, "plain.txt"));
    EXPECT_FALSE(LoadChapter(2));
    EXPECT_EQ(Text(), u"plain");
}

TEST_F(PackagedBook, TheSignatureIsBytesTwoToFour) {
    QrkBytes book = ThreeChapters();
    for (std::size_t i : {0, 1, 5, 6, 7, 8, 9, 10, 11}) book[i] = 0xAB;
    EXPECT_TRUE(LoadBook(book)) << "the other header bytes are not read";
    for (std::size_t i : {2, 3, 4}) {
        SCOPED_TRACE(i);
        // A fresh copy each time, so that one signature byte alone is wrong.
        QrkBytes wrong = ThreeChapters();
        wrong[i] = 'X';
        EXPECT_FALSE(LoadBook(wrong));
        ExpectRefusedAsNotPackaged();
    }
}

// Tables and entries that cannot be what they claim are refused before anything is
// allocated or read for them.
TEST_F(PackagedBook, ABrokenTableOrStartingChapterIsNotAQuirelFile) {
    const QrkBytes good = ThreeChapters();
    const std::size_t zero = EntryAt(good, 0);
    // Returns a copy of the good book with one little-endian 32-bit field replaced; the good book
    // itself stays intact for the other cases.
    auto patched = [&](std::size_t at, std::uint32_t value) {
        QrkBytes book = good;
        formats::WriteLe32(&book[at], value);
        return book;
    };
    const std::size_t tableBytes = 5 * 20;
    // The count that reaches into the header is the smallest one that does not fit: with 220
    // bytes, 200 lie between header and trailer, so 200 / 20 + 1 = 11 entries need 220. The
    // chapter that runs into the table starts at 12 and would end 88 bytes before the end of the
    // file, while the table starts 108 before it. A size of 11 is one byte short of the chapter
    // header.
    const struct {
        const char* name;
        QrkBytes book;
    } cases[] = {
        {"shorter than a header and a trailer",
         QrkBytes{0, 0, 'Q', 'R', 'K', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a count far past the file", patched(good.size() - 8, 0xFFFFFFFF)},
        {"a table that would reach into the header",
         patched(good.size() - 8, static_cast<std::uint32_t>((good.size() - 8 - 12) / 20 + 1))},
        {"no entries", patched(good.size() - 8, 0)},
        {"a chapter past the end of the file", patched(zero, 0xFFFFFF00)},
        {"a chapter that runs into the table",
         patched(zero + 4, static_cast<std::uint32_t>(good.size() - tableBytes))},
        {"a chapter shorter than its header", patched(zero + 4, 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(LoadBook(c.book));
        ExpectRefusedAsNotPackaged();
    }
}

TEST_F(PackagedBook, DamagedChaptersLoadWhatTheyHold) {
    const QrkBytes abc = Compressed(u"abc");
    // Allows nine bytes of text for each byte of stream, halved because a unit takes two. A stream
    // of 7 bytes could give at most 63 / 2 = 31 units.
    const std::size_t most = 9 * abc.size() / 2;  // units a stream can expand to at most
    // The first argument of RawChapter is the claimed length in bytes. A claim of 20 means 10
    // units, so abc is followed by 7 zeros; 4 and 5 both mean 2 units. A claim of 0x7FFFFFFF is
    // cut to the limit above, and with an empty stream that limit is 0, whatever is claimed.
    const struct {
        const char* name;
        QrkBytes data;
        std::u16string text;
    } cases[] = {
        {"a text shorter than claimed is filled with 0 units", RawChapter(20, 2, abc),
         std::u16string(u"abc") + std::u16string(7, u'\0')},
        {"a text longer than claimed is cut", RawChapter(4, 2, abc), u"ab"},
        {"an odd claim drops its last byte", RawChapter(5, 2, abc), u"ab"},
        {"a negative claim is an empty text", RawChapter(-6, 2, abc), u""},
        {"a claim past what the stream can expand to is held to it", RawChapter(0x7FFFFFFF, 2, abc),
         std::u16string(u"abc") + std::u16string(most - 3, u'\0')},
        {"no stream at all can fill nothing", RawChapter(8, 2, {}), u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadBook(OneChapter(c.data)));
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(doc.textCapacity, input::kMinTextCapacity);
        EXPECT_EQ(doc.BookText[doc.textLength], 0);
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(PackagedBook, OnlyAnEncodingTheReaderKnowsBecomesEncode) {
    const QrkBytes stream = Compressed(u"x");
    ASSERT_TRUE(LoadBook(OneChapter(RawChapter(2, codec::kEucJp, stream))));
    EXPECT_EQ(Encode(), codec::kEucJp);
    // 99 is no encoding the reader accepts, so the kBig5 passed in by LoadBook stays. The text is
    // loaded all the same.
    ASSERT_TRUE(LoadBook(OneChapter(RawChapter(2, 99, stream))));
    EXPECT_EQ(Encode(), codec::kBig5) << "as it was before the load";
}

// A chapter's stream is read in blocks of 12000 bytes through the shared read block.
class CountingDoc : public book::CBookDoc {
public:
    // Notes how many bytes were asked for, not how many arrived, then reads as usual.
    std::size_t Read(void* buffer, std::size_t count) override {
        reads.push_back(count);
        return CBookDoc::Read(buffer, count);
    }
    std::vector<std::size_t> reads;
};

std::uint8_t Letter(std::size_t i) { return static_cast<std::uint8_t>('a' + i % 26); }

// A stream of literals only, Letter(0), Letter(1), ...: a flag byte 0xFF before every eight.
QrkBytes Literals(std::size_t count) {
    QrkBytes stream;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 8 == 0) stream.push_back(0xFF);
        stream.push_back(Letter(i));
    }
    return stream;
}

TEST_F(PackagedBook, StreamsAreReadInBlocksOf12000Bytes) {
    // The 12 is the chapter header. A stream has one flag byte for every eight literals or part of
    // eight: 1000 + 125 = 1125 bytes, and 24000 + 3000 = 27000, which is two blocks and 3000
    // bytes. A stream that ends exactly on a block must not cause a further read.
    const struct {
        const char* name;
        std::size_t literals;
        std::vector<std::size_t> reads;
    } cases[] = {
        {"below one block", 1000, {12, 1125}},
        {"exactly two blocks", 21333, {12, 12000, 12000}},  // 2667 flag bytes + 21333 bytes
        {"two blocks and a remainder", 24000, {12, 12000, 12000, 3000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        formats::QrkWriter writer;
        writer.AddChapter(u"zero", codec::kUtf16);
        writer.AddBookInfo({});
        const QrkBytes stream = Literals(c.literals);
        // The claimed length is rounded down to an even number, as a unit takes two bytes: 21333
        // literals claim 21332, and the last one is left over.
        writer.AddEntry(
            EntryOfKind(formats::kKindChapter, true),
            RawChapter(static_cast<std::int32_t>(c.literals & ~std::size_t{1}), 2, stream));
        CountingDoc counting;
        ASSERT_TRUE(counting.LoadDocument(dir.Write("blocks.qrk", FinishBook(writer)), Encode()));
        // Drops the reads made while opening the book, so that only those of the switch to chapter
        // 2 are compared.
        counting.reads.clear();
        ASSERT_TRUE(counting.LoadChapter(2, Encode()));
        EXPECT_EQ(counting.reads, c.reads);
        ASSERT_EQ(counting.textLength, c.literals / 2);
        // For 21333 literals there are 10666 units, and the last is made of literals 21330 and
        // 21331, k and l, giving 0x6C6B. A byte lost or repeated at a block border would shift the
        // letters and show here.
        const std::size_t lastLow = c.literals / 2 * 2 - 2;  // the low byte of the last unit
        EXPECT_EQ(counting.BookText[counting.textLength - 1], Letter(lastLow) | Letter(lastLow + 1)
                                                                                    << 8);
    }
}

}  // namespace
