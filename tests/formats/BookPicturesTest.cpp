// Pictures of a markup book: the sizes SVG drawings and WebP images ask for, data: URLs,
// drawings written inside a chapter, the manifest's say over what is shown (only what it
// lists, a foreign picture as its fallback), a figure's caption under it and the alt text
// of a picture that cannot be shown; and drawings that draw from the book alone.

#include <gtest/gtest.h>

#include <string>

#include "book/BookFixture.h"
#include "formats/Base64.h"
#include "formats/ChapterBook.h"
#include "formats/DataUrl.h"
#include "formats/ImageSize.h"
#include "formats/SelfContainedSvg.h"
#include "formats/SvgSize.h"
#include "layout/InlineCodes.h"
#include "support/EpubBookFixture.h"

namespace {

using namespace layout;

using epub_testing::PngHead;

std::string Svg(const std::string& attributes, const std::string& content = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + attributes +
           ">" + content + "</svg>";
}

TEST(SvgSize, SidesInAnyUnitPercentOfTheColumnAndTheViewBox) {
    const struct {
        const char* attributes;
        std::int32_t columnWidth, columnHeight;
        std::optional<formats::ImageSize> expected;
    } cases[] = {
        {"width=\"300\" height=\"200\"", 600, 800, formats::ImageSize{300, 200}},
        {"width=\"2in\" height=\"72pt\"", 600, 800, formats::ImageSize{192, 96}},
        {"width=\"12em\" height=\"2.54cm\"", 600, 800, formats::ImageSize{192, 96}},
        {"width=\"100%\" viewBox=\"0 0 200 100\"", 600, 800, formats::ImageSize{600, 300}},
        {"height=\"50mm\" viewBox=\"0,0,20,10\"", 600, 800, formats::ImageSize{377, 188}},
        {"width=\"50%\" height=\"50%\" viewBox=\"0 0 1000 1000\"", 600, 800, formats::ImageSize{300, 300}},
        {"viewBox=\"0 0 3000 1500\"", 600, 800, formats::ImageSize{3000, 1500}},
        {"width=\"100%\" viewBox=\"0 0 200 100\"", 0, 0, formats::ImageSize{200, 100}},  // column unknown
        {"width=\"100%\"", 600, 800, std::nullopt},  // no height to be had
        {"width=\"auto\" height=\"12furlongs\"", 600, 800, std::nullopt},
        {"width=\"-5\" height=\"10\" viewBox=\"0 0 0 9\"", 600, 800, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        const std::optional<formats::SvgSize> size = formats::ReadSvgSize(Svg(c.attributes));
        const std::optional<formats::ImageSize> pixels =
            size ? formats::SvgPixels(*size, c.columnWidth, c.columnHeight) : std::nullopt;
        ASSERT_EQ(pixels.has_value(), c.expected.has_value());
        if (!pixels) continue;
        EXPECT_EQ(pixels->width, c.expected->width);
        EXPECT_EQ(pixels->height, c.expected->height);
    }
}

std::string Riff(const std::string& chunk, const std::string& data) {
    std::string bytes = "RIFF" + std::string(4, '\0') + "WEBP" + chunk + std::string(4, '\0') + data;
    return bytes + std::string(16, '\0');
}

TEST(ImageSize, WebpInItsThreeForms) {
    const struct {
        const char* what;
        std::string bytes;
        std::optional<formats::ImageSize> expected;
    } cases[] = {
        // Lossy: a key frame's start code, then 14-bit sides.
        {"VP8", Riff("VP8 ", std::string("\0\0\0\x9D\x01\x2A\x90\x01\xC8\x00", 10)), formats::ImageSize{400, 200}},
        // Lossless: a signature byte, then sides less one in 14 bits each.
        {"VP8L", Riff("VP8L", std::string("\x2F\x8F\x01\x1C\x00", 5)), formats::ImageSize{400, 113}},
        // Extended: flags, then sides less one in 24 bits each.
        {"VP8X", Riff("VP8X", std::string("\0\0\0\0\x1F\x4E\x00\x0F\x27\x00", 10)), formats::ImageSize{20000, 10000}},
        {"a lossy frame without its start code", Riff("VP8 ", std::string(10, '\0')), std::nullopt},
        {"cut short", Riff("VP8 ", "").substr(0, 24), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto* data = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
        const std::optional<formats::ImageSize> size = formats::ReadImageSize({data, c.bytes.size()});
        ASSERT_EQ(size.has_value(), c.expected.has_value());
        if (!size) continue;
        EXPECT_EQ(size->width, c.expected->width);
        EXPECT_EQ(size->height, c.expected->height);
        EXPECT_EQ(formats::RasterMediaType({data, c.bytes.size()}), "image/webp");
    }
}

TEST(DataUrl, Base64AndPercentPayloadsWithTheirLengthChecked) {
    const std::string png = PngHead(3, 4);
    const std::string encoded = formats::EncodeBase64(png);
    EXPECT_EQ(formats::DecodeBase64(encoded), png);
    const struct {
        const char* what;
        std::string url;
        std::size_t limit;
        std::optional<std::string> bytes;
    } cases[] = {
        {"base64", "data:image/png;base64," + encoded, 1000, png},
        {"scheme and flag in capitals", "DATA:Image/PNG;BASE64," + encoded, 1000, png},
        {"percent escapes", "data:image/svg+xml,%3Csvg%2F%3E", 1000, "<svg/>"},
        {"more than the limit", "data:image/png;base64," + encoded, png.size() - 1, std::nullopt},
        {"not base64", "data:image/png;base64,***", 1000, std::nullopt},
        {"no comma", "data:image/png;base64", 1000, std::nullopt},
        {"another scheme", "file:///etc/passwd", 1000, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<formats::DataUrl> data = formats::ReadDataUrl(c.url, c.limit);
        ASSERT_EQ(data.has_value(), c.bytes.has_value());
        if (data) EXPECT_EQ(data->bytes, *c.bytes);
    }
}

// The reader's SVG renderer reads whatever file an href names: a drawing is handed to it
// with the book's pictures put in and every other reference gone.
TEST(SelfContainedSvg, KeepsOnlyWhatTheBookHolds) {
    const std::string png = PngHead(2, 2);
    const std::string drawing = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e SYSTEM \"/etc/passwd\">]>" +
        Svg("width=\"10\" height=\"10\"",
            "<?xml-stylesheet href=\"/tmp/sheet.css\"?>"
            "<image xlink:href=\"inside.png\" width=\"5\" height=\"5\"/>"
            "<image xlink:href=\"/home/someone/canary.png\"/>"
            "<image href=\"file:///tmp/canary.png\"/>"
            "<image xlink:href=\"fifo\"/>"
            "<image xlink:href=\"drawing.svg\"/>"
            "<image xlink:href=\"data:image/svg+xml,%3Csvg%2F%3E\"/>"
            "<use xlink:href=\"#shape\"/>");
    std::vector<std::string> asked;
    const std::optional<std::string> out = formats::SelfContainedSvg(drawing, [&](std::string_view href) {
        asked.emplace_back(href);
        if (href == "inside.png") return std::optional<std::string>(png);
        if (href == "drawing.svg") return std::optional<std::string>(Svg("width=\"1\" height=\"1\""));
        return std::optional<std::string>();
    });
    ASSERT_TRUE(out);
    EXPECT_NE(out->find("xlink:href=\"data:image/png;base64," + formats::EncodeBase64(png) + "\""), std::string::npos);
    EXPECT_NE(out->find("xlink:href=\"#shape\""), std::string::npos);
    for (const char* gone : {"canary", "file:", "fifo", "drawing.svg", "svg+xml", "sheet.css", "ENTITY", "passwd"})
        EXPECT_EQ(out->find(gone), std::string::npos) << gone;
    EXPECT_EQ(asked, (std::vector<std::string>{"inside.png", "/home/someone/canary.png", "file:///tmp/canary.png",
                                               "fifo", "drawing.svg"}));
    EXPECT_FALSE(formats::SelfContainedSvg("<html/>", [](std::string_view) { return std::nullopt; }));
}

class BookPictures : public epub_testing::EpubBookFixture {
protected:
    bool Open(const std::string& markup, const std::string& manifestItems,
              std::vector<archive_testing::ZipMemberSpec> members) {
        epub_testing::EpubFixture fixture;
        fixture.chapters = {{"text/one.xhtml", markup, "One"}};
        fixture.manifestItems = manifestItems;
        fixture.members = std::move(members);
        return EpubBookFixture::Open(fixture);
    }
    // The entries of the pictures the text places, in order.
    std::vector<char16_t> Pictures() const {
        std::vector<char16_t> entries;
        const std::u16string text = Text();
        for (std::size_t i = 0; i + 3 < text.size(); ++i)
            if (text[i] == kCodeStart && text[i + 1] == kCodePicture) entries.push_back(text[i + 2]);
        return entries;
    }
    std::string Bytes(char16_t entry) {
        std::string bytes;
        EXPECT_TRUE(Book().PictureBytes(entry, bytes));
        return bytes;
    }
};

TEST_F(BookPictures, OnlyWhatTheManifestListsIsShownAndAForeignPictureAsItsFallback) {
    const std::string png = PngHead(40, 30);
    ASSERT_TRUE(Open("<p><img src=\"../img/layers.psd\" alt=\"Layers\"/></p>"
                     "<p><img src=\"../img/unlisted.png\" alt=\"Unlisted\"/></p>"
                     "<p><img src=\"../img/plain.psd\" alt=\"Plain\"/></p>",
                     "<item id=\"psd\" href=\"img/layers.psd\" media-type=\"image/vnd.adobe.photoshop\" fallback=\"tif\"/>"
                     "<item id=\"tif\" href=\"img/layers.tif\" media-type=\"image/tiff\" fallback=\"png\"/>"
                     "<item id=\"png\" href=\"img/layers.png\" media-type=\"image/png\"/>"
                     "<item id=\"plain\" href=\"img/plain.psd\" media-type=\"image/vnd.adobe.photoshop\"/>",
                     {{"OEBPS/img/layers.psd", "8BPS"},
                      {"OEBPS/img/layers.tif", "II*"},
                      {"OEBPS/img/layers.png", png},
                      {"OEBPS/img/unlisted.png", png},
                      {"OEBPS/img/plain.psd", "8BPS"}}));
    const std::vector<char16_t> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(Bytes(pictures[0]), png);
    EXPECT_EQ(Book().SizeOf(pictures[0]).width, 40);
    // The two that cannot be shown are their alt texts.
    EXPECT_NE(Text().find(u"[Unlisted]"), std::u16string::npos);
    EXPECT_NE(Text().find(u"[Plain]"), std::u16string::npos);
    EXPECT_EQ(Text().find(u"Layers"), std::u16string::npos);
}

TEST_F(BookPictures, DataUrlsAndDrawingsInsideTheChapterArePictures) {
    const std::string png = PngHead(64, 32);
    ASSERT_TRUE(Open("<p><img src=\"data:image/png;base64," + formats::EncodeBase64(png) + "\"/></p>"
                     "<p>" + Svg("width=\"50%\" viewBox=\"0 0 100 25\"", "<text>Drawn words</text>") + "</p>"
                     "<p>" + Svg("style=\"width: 3em\"", "<text>Sizeless words</text>") + "</p>"
                     "<p><img src=\"data:image/png;base64,%%%\" alt=\"Broken\"/></p>"
                     "<p><img src=\"data:text/html,%3Cp%3E\" alt=\"Page\"/></p>",
                     "", {}));
    const std::vector<char16_t> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(Bytes(pictures[0]), png);
    EXPECT_EQ(Book().SizeOf(pictures[0]).width, 64);
    Book().FitPictures(400, 600);
    EXPECT_EQ(Book().SizeOf(pictures[1]).width, 200);
    EXPECT_EQ(Book().SizeOf(pictures[1]).height, 50);
    EXPECT_TRUE(Bytes(pictures[1]).starts_with("<svg"));
    EXPECT_EQ(Text().find(u"Drawn words"), std::u16string::npos);  // the drawing's, not the page's
    EXPECT_NE(Text().find(u"Sizeless words"), std::u16string::npos);  // no picture, so the page's
    EXPECT_NE(Text().find(u"[Broken]"), std::u16string::npos);
    EXPECT_NE(Text().find(u"[Page]"), std::u16string::npos);  // data, but no picture
}

// The way books frame their cover: a drawing of the one image, which is then the cover
// picture itself, and not shown a second time before the chapter.
TEST_F(BookPictures, ADrawingOfOneImageIsThatImage) {
    const std::string png = PngHead(600, 800);
    ASSERT_TRUE(Open(Svg("width=\"100%\" height=\"100%\" viewBox=\"0 0 600 800\"",
                         "<title>Cover</title><image width=\"600\" height=\"800\" xlink:href=\"../img/cover.png\"/>"),
                     "<item id=\"c\" href=\"img/cover.png\" media-type=\"image/png\" properties=\"cover-image\"/>",
                     {{"OEBPS/img/cover.png", png}}));
    const std::vector<char16_t> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(Bytes(pictures[0]), png);
}

TEST_F(BookPictures, AFiguresCaptionGoesUnderIt) {
    ASSERT_TRUE(Open("<figure><figcaption>Caption</figcaption><img src=\"../img/p.png\"/></figure><p>After</p>",
                     "<item id=\"p\" href=\"img/p.png\" media-type=\"image/png\"/>",
                     {{"OEBPS/img/p.png", PngHead(10, 10)}}));
    const std::u16string text = Text();
    const std::size_t picture = text.find(std::u16string{kCodeStart, kCodePicture});
    const std::size_t caption = text.find(u"Caption");
    ASSERT_NE(picture, std::u16string::npos);
    ASSERT_NE(caption, std::u16string::npos);
    EXPECT_LT(picture, caption);
    EXPECT_EQ(text.substr(picture + 4, 1), std::u16string(1, kCarriageReturn));  // a line of its own
    EXPECT_LT(caption, text.find(u"After"));
}

}  // namespace
