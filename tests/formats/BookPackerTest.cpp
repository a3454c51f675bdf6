// The packer: manifests, the size of pictures read from their headers, and whole books
// packed from a folder and read back as the reader reads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "formats/BookInfo.h"
#include "formats/BookPacker.h"
#include "formats/ImageSize.h"
#include "formats/PackManifest.h"
#include "formats/PackagePictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Image headers as the four formats begin, enough to give their size.
Bytes PngHead(std::uint32_t w, std::uint32_t h) {
    // Eight signature bytes, the header chunk's length of 13 and its name make 16 bytes, so the
    // width starts at offset 16 and the height at 20.
    Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG numbers are big-endian: a width of 640 is written as 0, 0, 2, 0x80.
    for (std::uint32_t v : {w, h})
        b.insert(b.end(), {Bytes::value_type(v >> 24), Bytes::value_type(v >> 16),
                           Bytes::value_type(v >> 8), Bytes::value_type(v)});
    return b;
}
Bytes GifHead(std::uint16_t w, std::uint16_t h) {
    // GIF stores width before height, low byte first: 300 becomes 0x2C, 0x01.
    return {'G',
            'I',
            'F',
            '8',
            '9',
            'a',
            Bytes::value_type(w),
            Bytes::value_type(w >> 8),
            Bytes::value_type(h),
            Bytes::value_type(h >> 8)};
}
Bytes BmpHead(std::int32_t w, std::int32_t h) {
    // A 14-byte file header, then the info header's own size of 40, put the width at offset 18 and
    // the height at 22.
    Bytes b = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0};
    // The cast to unsigned keeps the sign bits as plain bits to shift out: -10 becomes F6 FF FF
    // FF, low byte first.
    for (std::int32_t v : {w, h})
        for (int i = 0; i < 4; ++i) b.push_back(Bytes::value_type(std::uint32_t(v) >> (8 * i)));
    return b;
}
Bytes JpegHead(std::uint16_t w, std::uint16_t h) {
    // The first segment's length of 4 counts its own two bytes, so a reader must jump over 'J' and
    // 'F' to reach the next marker. An extra 0xFF stands before 0xC2, and the frame gives its
    // height before its width, both high byte first. The data stops after the component count
    // although the frame's length says 17, because the size is already known by then.
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0,
            4,
            'J',
            'F',
            0xFF,
            0xFF,
            0xC2,
            0,
            17,
            8,
            Bytes::value_type(h >> 8),
            Bytes::value_type(h),
            Bytes::value_type(w >> 8),
            Bytes::value_type(w),
            3};
}

// Works on its own copy. The argument must hold at least one byte, since pop_back on an empty
// vector is undefined.
Bytes WithoutLastByte(Bytes bytes) {
    bytes.pop_back();
    return bytes;
}

TEST(ImageSize, ComesFromTheHeaderOfEachFormat) {
    // A negative BMP height only says that the rows run from the top, so -10 counts as 10. A PNG
    // missing just the last byte of its height gives no size, as does a width of 0 beside a good
    // height. In the JPEG without a frame the scan marker comes first, and no size can follow it.
    const struct {
        const char* name;
        Bytes image;
        std::optional<formats::ImageSize> size;
    } cases[] = {
        {"PNG", PngHead(640, 48), formats::ImageSize{640, 48}},
        {"GIF", GifHead(7, 300), formats::ImageSize{7, 300}},
        {"BMP", BmpHead(20, 10), formats::ImageSize{20, 10}},
        {"BMP stored top down", BmpHead(20, -10), formats::ImageSize{20, 10}},
        {"JPEG after another segment and a fill byte", JpegHead(1024, 768),
         formats::ImageSize{1024, 768}},
        {"PNG cut short", WithoutLastByte(PngHead(1, 1)), std::nullopt},
        {"a size of 0", GifHead(0, 5), std::nullopt},
        {"JPEG without a frame", {0xFF, 0xD8, 0xFF, 0xDA, 0, 2}, std::nullopt},
        {"JPEG whose segment runs past the end",
         {0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xF0},
         std::nullopt},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<formats::ImageSize> size = formats::ReadImageSize(c.image);
        // Stops the test on a mismatch, so that neither optional is read below while empty.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (!size) continue;
        EXPECT_EQ(size->width, c.size->width);
        EXPECT_EQ(size->height, c.size->height);
    }
}

TEST(PackManifest, NamesTheFieldsChaptersAndPictures) {
    formats::PackManifest m;
    std::string error;
    // One text mixes what the parser has to tolerate: a comment, an empty line, blanks around keys
    // and values, both kinds of line end, and two spaces between the numbers of a room.
    ASSERT_TRUE(
        formats::ReadPackManifest("# a book\n title : Quirel \nprice: free\n\nencoding: 0\n"
                                  "chapter: text/one.txt\r\nchapter: two.txt\n"
                                  "picture: art/lamp.png\npicture: map.gif 120  80\n",
                                  m, error))
        << error;
    // Keys land at the field numbers of the information block: title is 0 and price is 8.
    EXPECT_EQ(m.info[0], "Quirel");
    EXPECT_EQ(m.info[8], "free");
    EXPECT_EQ(m.encoding, 0u);
    ASSERT_EQ(m.chapters.size(), 2u);
    EXPECT_EQ(m.chapters[0].file, "text/one.txt");
    // The name that links use is the file name without folder and extension, so "text/one.txt"
    // becomes "one".
    EXPECT_EQ(m.chapters[0].name, "one");
    ASSERT_EQ(m.pictures.size(), 2u);
    EXPECT_EQ(m.pictures[0].name, "lamp");
    // Without numbers the room stays empty rather than 0 by 0, which lets the packer fall back on
    // the size in the image itself.
    EXPECT_FALSE(m.pictures[0].room);
    ASSERT_TRUE(m.pictures[1].room);
    EXPECT_EQ(m.pictures[1].room->width, 120);
    EXPECT_EQ(m.pictures[1].room->height, 80);
}

TEST(PackManifest, FaultsAreReportedWithTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"title: a\n", "a book needs at least one chapter"},
        {"chapter a.txt", "line 1: a line is \"key: value\""},
        {"\nsubtitle: x", "line 2: unknown key 'subtitle'"},
        {"title: a\ntitle: b", "line 2: a second title"},
        {"encoding: 6", "line 1: encoding is 0 to 5"},
        {"chapter: a.txt\nchapter: b/a.txt", "line 2: a second file named 'a'"},
        {"chapter:", "line 1: a file name is missing"},
        {"picture: p.png 40", "line 1: a picture's room is WIDTH HEIGHT, each 0 to 32767"},
        {"picture: p.png 40 32768", "line 1: a picture's room is WIDTH HEIGHT, each 0 to 32767"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        formats::PackManifest m;
        std::string error;
        EXPECT_FALSE(formats::ReadPackManifest(c.text, m, error));
        EXPECT_EQ(error, c.error);
    }
}

class PackBook : public book_test::BookFixture {
protected:
    // Packs the manifest written as book.manifest with the files written before.
    bool Pack(const std::string& manifest) {
        // The manifest sits in src beside its files, and the names inside it are found relative to
        // that folder.
        const std::string path = dir.Write("src/book.manifest", manifest);
        std::vector<std::uint8_t> bytes;
        // Qualified because PackBook alone names this fixture class here. On failure the function
        // leaves through this line before any book file is written, and error holds the reason.
        if (!formats::PackBook(path, formats::PictureFiles(), bytes, error)) return false;
        bookPath = dir.Write("book.qrk", bytes);
        return true;
    }
    std::string error;
    std::string bookPath;
};

TEST_F(PackBook, LaysOutChaptersAroundTheInformationBlockThenPictures) {
    // Chapter one links to a chapter and a picture that come later, so names must have their
    // numbers before any chapter is converted.
    dir.Write("src/one.txt", "One {chapter two}to two{/link} {picture map}\n");
    dir.Write("src/two.txt", "Two {chapter one}back{/link}{picture lamp}");
    dir.Write("src/art/lamp.png", PngHead(64, 48));
    dir.Write("src/map.gif", GifHead(30, 20));
    ASSERT_TRUE(
        Pack("title: Guide\nauthor: Q\nencoding: 3\nchapter: one.txt\nchapter: two.txt\n"
             "picture: art/lamp.png\npicture: map.gif 10 5\n"))
        << error;
    ASSERT_TRUE(LoadPath(bookPath));
    // The entries are chapter one at 0, the information block at 1, chapter two at 2, then the
    // pictures lamp at 3 and map at 4. The numbers expected in the codes below follow from this
    // layout.
    ASSERT_EQ(doc.chapterTable.count(), 5u);
    // "chapter two" turns into the units 1, 0, 2, 0, where the third is the entry number 2 and not
    // the chapter's rank. "picture map" turns into 1, 4, 4, 0, and the line feed into a carriage
    // return.
    EXPECT_EQ(Text(), (std::u16string{u'O', u'n', u'e', u' ', 1, 0, 2, 0} + u"to two" +
                       std::u16string{2, 0, 0, u' ', 1, 4, 4, 0, u'\r'}));
    EXPECT_EQ(Encode(), 3u);
    const formats::BookInfoValues info = formats::LoadBookInfo(doc, doc);
    EXPECT_EQ(info[0], u"Guide");
    EXPECT_EQ(info[1], u"Q");
    // Chapters are loaded by entry number, so the second one is 2, since entry 1 holds the
    // information block.
    ASSERT_TRUE(LoadChapter(2));
    EXPECT_EQ(Text(), (std::u16string{u'T', u'w', u'o', u' ', 1, 0, 0, 0} + u"back" +
                       std::u16string{2, 0, 0, 1, 4, 3, 0}));
    const formats::PackagePictures pictures(doc);
    EXPECT_EQ(pictures.SizeOf(3).width, 64) << "the image's own size";
    EXPECT_EQ(pictures.SizeOf(3).height, 48);
    EXPECT_EQ(pictures.SizeOf(4).width, 10) << "the room the manifest gives";
    EXPECT_EQ(pictures.SizeOf(4).height, 5);
    // Asserted before the span is read. Its size equals that of the whole source file, header
    // included.
    ASSERT_TRUE(pictures.SpanOf(3));
    EXPECT_EQ(pictures.SpanOf(3)->size, PngHead(64, 48).size());
}

TEST_F(PackBook, FaultsNameTheirFile) {
    dir.Write("src/one.txt", "{chapter none}");
    dir.Write("src/ok.txt", "ok");
    dir.Write("src/text.png", std::string("not an image"));
    // Faults inside a chapter or the manifest carry a line as well as the file; those about a file
    // as a whole do not. The title holding a control character gets through the manifest's parser
    // and is refused only when the block is made, so it too has no line.
    const struct {
        const char* manifest;
        const char* error;
    } cases[] = {
        {"chapter: missing.txt", "src/missing.txt: cannot be read"},
        {"chapter: one.txt", "src/one.txt: line 1: no chapter named 'none'"},
        {"chapter: ok.txt\npicture: text.png",
         "src/text.png: is not a PNG, GIF, JPEG or BMP image"},
        {"title: \x01\nchapter: ok.txt",
         "src/book.manifest: the title is not one line of text of at most 999 units"},
        {"chapter ok.txt", "src/book.manifest: line 1: a line is \"key: value\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        EXPECT_FALSE(Pack(c.manifest));
        // The packer reports paths built from the manifest path it was given, so they begin with
        // the test folder.
        EXPECT_EQ(error, dir.Path() + "/" + c.error);
    }
}

}  // namespace
