// A markup book's pictures as the reader decodes them to paint a page: WebP through Qt's
// plugin, SVG drawings through Qt SVG, and a drawing that names files outside the book (a
// canary picture, a FIFO that would block the reader for ever) drawn from the book alone.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "book/BookFixture.h"
#include "layout/InlineCodes.h"
#include "platform/qt/PackagePageImages.h"
#include "support/EpubWriter.h"

namespace {

const QRgb kCanary = qRgb(255, 0, 0);
const QRgb kInside = qRgb(0, 255, 0);
const QRgb kWebp = qRgb(0, 0, 255);

std::string Encoded(QRgb color, const char* format) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, 100)) << format;
    return bytes.toStdString();
}

bool Shows(const platform::Bitmap& bitmap, QRgb color) {
    for (const std::uint32_t pixel : bitmap.pixels)
        if ((pixel & 0xFFFFFF) == (color & 0xFFFFFF) && (pixel >> 24) != 0) return true;
    return false;
}

class BookPicturesDrawn : public book_test::BookFixture {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        // A relative href that the renderer would take from the working folder finds a canary.
        std::filesystem::current_path(dir.File(""));
        canary_ = dir.Write("canary.png", Encoded(kCanary, "PNG"));
        fifo_ = dir.File("fifo");
        ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // A drawing that draws the book's green picture over its top and points at the canary
    // and the FIFO everywhere else.
    std::string Drawing() const {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"16\" height=\"16\">"
               "<image xlink:href=\"" + canary_ + "\" x=\"0\" y=\"4\" width=\"16\" height=\"4\"/>"
               "<image xlink:href=\"canary.png\" x=\"0\" y=\"8\" width=\"16\" height=\"4\"/>"
               "<image xlink:href=\"file://" + canary_ + "\" x=\"0\" y=\"12\" width=\"16\" height=\"4\"/>"
               "<image xlink:href=\"" + fifo_ + "\" x=\"0\" y=\"0\" width=\"16\" height=\"16\"/>"
               "<image xlink:href=\"green.png\" x=\"0\" y=\"0\" width=\"16\" height=\"4\"/>"
               "</svg>";
    }

    std::vector<char16_t> Pictures() const {
        std::vector<char16_t> entries;
        const std::u16string text = Text();
        for (std::size_t i = 0; i + 3 < text.size(); ++i)
            if (text[i] == layout::kCodeStart && text[i + 1] == layout::kCodePicture) entries.push_back(text[i + 2]);
        return entries;
    }

    std::filesystem::path previous_;
    std::string canary_;
    std::string fifo_;
};

TEST_F(BookPicturesDrawn, DrawingsDrawFromTheBookAloneAndWebpIsDrawn) {
    epub_testing::EpubFixture fixture;
    fixture.chapters = {{"img/one.xhtml",
                         "<p><img src=\"d.svg\"/></p><p>" + Drawing() + "</p><p><img src=\"b.webp\"/></p>", "One"}};
    fixture.manifestItems = "<item id=\"d\" href=\"img/d.svg\" media-type=\"image/svg+xml\"/>"
                            "<item id=\"g\" href=\"img/green.png\" media-type=\"image/png\"/>"
                            "<item id=\"b\" href=\"img/b.webp\" media-type=\"image/webp\"/>";
    fixture.members = {{"OEBPS/img/d.svg", Drawing()},
                       {"OEBPS/img/green.png", Encoded(kInside, "PNG")},
                       {"OEBPS/img/b.webp", Encoded(kWebp, "WEBP")}};
    const std::string path = dir.File("book.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
    ASSERT_TRUE(LoadPath(path));
    const std::vector<char16_t> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 3u);

    platform::qt::PackagePageImages images(doc);
    std::vector<std::optional<platform::Bitmap>> drawn;
    auto decoding = std::async(std::launch::async, [&] {
        for (const char16_t entry : pictures) drawn.push_back(images.Decode(entry));
    });
    if (decoding.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the FIFO was opened";
        std::FILE* writer = std::fopen(fifo_.c_str(), "w");  // lets the decoder go on
        if (writer) std::fclose(writer);
        decoding.wait();
        return;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "an SVG file" : "an svg element");
        ASSERT_TRUE(drawn[i]);
        EXPECT_EQ(drawn[i]->width, 16);
        EXPECT_TRUE(Shows(*drawn[i], kInside));
        EXPECT_FALSE(Shows(*drawn[i], kCanary));
    }
    ASSERT_TRUE(drawn[2]);
    EXPECT_EQ(drawn[2]->width, 8);
    EXPECT_TRUE(Shows(*drawn[2], kWebp));
}

}  // namespace
