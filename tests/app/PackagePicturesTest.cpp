// Pictures of a packaged book painted through the Qt canvas: decoded from the book file at
// their entry, drawn upright at the image's own size in every orientation, and left out when
// their bytes are no image or too large a one.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <string>

#include "book/CBookDoc.h"
#include "formats/PackagePictures.h"
#include "layout/PageLayout.h"
#include "platform/qt/PackagePageImages.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFontMetrics.h"
#include "support/QrkBook.h"
#include "support/TempDir.h"
#include "view/PagePainter.h"

namespace {

using testing_support::QrkBytes;

constexpr std::uint32_t kPicture = 2;
const QRgb kTop = qRgb(255, 0, 0);
const QRgb kBottom = qRgb(0, 0, 255);

// A picture whose top half is red and bottom half blue, so that its way up shows.
QrkBytes TwoBands(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBottom);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, kTop);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QrkBytes(png.begin(), png.end());
}

// The box of the pixels of `color`; empty when there are none.
QRect BoxOf(const QImage& page, QRgb color) {
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

class PackagePictures : public ::testing::Test {
protected:
    // A chapter "ab", the picture, "cd"; the picture's entry reserves `room`.
    void OpenBook(const QrkBytes& image, int roomWidth, int roomHeight) {
        formats::QrkWriter writer;
        writer.AddChapter(std::u16string{u'a', u'b', 1, 4, kPicture, 0, u'c', u'd'}, 2);
        writer.AddBookInfo({});
        writer.AddPicture(image, static_cast<std::int16_t>(roomWidth),
                          static_cast<std::int16_t>(roomHeight));
        ASSERT_TRUE(
            doc.LoadDocument(dir.Write("pictures.qrk", testing_support::FinishBook(writer)), 1));
    }

    QImage Paint(std::uint32_t display) {
        settings.Display = display;
        layout.SetPictures(&pictures);
        layout.BuildFonts(metrics);
        layout.ComputeGeometry({0, 0, 240, 294});
        std::span<char16_t> text(doc.BookText.get(), doc.textLength);
        layout.Relayout(text, {});
        QImage page(240, 294, QImage::Format_RGB32);
        platform::qt::QtCanvas canvas(page);
        platform::qt::PackagePageImages images(doc);
        view::PaintPage(canvas, images, layout, text, {});
        return page;
    }

    testing_support::TempDir dir;
    book::CBookDoc doc;
    formats::PackagePictures pictures{doc};
    settings::ReaderSettings settings;
    platform::qt::QtFontMetrics metrics;
    layout::PageLayout layout{settings};
};

TEST_F(PackagePictures, AreDrawnUprightAtTheirOwnSizeInEveryOrientation) {
    OpenBook(TwoBands(40, 30), 40, 30);
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        const QImage page = Paint(display);
        const QRect top = BoxOf(page, kTop);
        const QRect bottom = BoxOf(page, kBottom);
        ASSERT_FALSE(top.isEmpty()) << "the picture's region is blank";
        EXPECT_EQ(top.size(), QSize(40, 15));
        EXPECT_EQ(bottom.size(), QSize(40, 15));
        EXPECT_EQ(bottom.top(), top.bottom() + 1) << "red above blue: upright";
        EXPECT_EQ(bottom.left(), top.left());
    }
}

TEST_F(PackagePictures, TheRoomComesFromTheEntryTheDrawnSizeFromTheImage) {
    OpenBook(TwoBands(40, 30), 12, 8);
    const QImage page = Paint(0);
    EXPECT_EQ(BoxOf(page, kTop).width(), 40);
    const layout::PictureSize room = pictures.SizeOf(kPicture);
    EXPECT_EQ(room.width, 12);
    EXPECT_EQ(room.height, 8);
}

TEST_F(PackagePictures, BytesThatAreNoImageLeaveTheRoomEmpty) {
    OpenBook(QrkBytes(200, 0x42), 40, 30);
    const QImage page = Paint(0);
    EXPECT_TRUE(BoxOf(page, kTop).isEmpty());
    EXPECT_TRUE(BoxOf(page, kBottom).isEmpty());
}

TEST_F(PackagePictures, NoSideMayPassTenThousandPixels) {
    platform::qt::PackagePageImages images(doc);
    OpenBook(TwoBands(platform::qt::kLargestPictureSide, 2), 40, 30);
    ASSERT_TRUE(images.Decode(kPicture));
    EXPECT_EQ(images.Decode(kPicture)->width, platform::qt::kLargestPictureSide);
    OpenBook(TwoBands(2, platform::qt::kLargestPictureSide + 1), 40, 30);
    EXPECT_FALSE(images.Decode(kPicture));
}

// The decoder sees the picture's own bytes only: an image cut short by its entry's size is
// not completed from whatever follows it in the file.
TEST_F(PackagePictures, TheEntrysSizeBoundsTheDecoder) {
    QrkBytes image = TwoBands(40, 30);
    formats::QrkWriter writer;
    writer.AddChapter(u"x", 2);
    writer.AddBookInfo({});
    formats::ChapterEntry entry = testing_support::EntryOfKind(formats::kKindPicture, false);
    entry.SetWidth(40);
    entry.SetHeight(30);
    writer.AddEntry(entry, QrkBytes(image.begin(), image.begin() + 40));
    writer.AddEntry(testing_support::EntryOfKind(formats::kKindPicture, false),
                    QrkBytes(image.begin() + 40, image.end()));
    ASSERT_TRUE(doc.LoadDocument(dir.Write("cut.qrk", testing_support::FinishBook(writer)), 1));
    platform::qt::PackagePageImages images(doc);
    EXPECT_FALSE(images.Decode(kPicture));
    EXPECT_FALSE(images.Decode(0)) << "a chapter's bytes are no image";
    EXPECT_FALSE(images.Decode(9)) << "an entry the book lacks";
}

}  // namespace
