/*
 * Decodes a book's pictures on demand and hands them to the canvas as 32-bit bitmaps. Decode picks
 * the source: a chapter book supplies the bytes and a target size, while other books are read
 * through a window on the book file. Both paths end in Read, which enforces the size limits, and
 * any failure yields no bitmap, so nothing is drawn.
 */
#include "platform/qt/PackagePageImages.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstring>

#include "formats/ChapterBook.h"

#include "platform/qt/FileWindow.h"

namespace platform::qt {
namespace {

// Room for the largest picture allowed, in the 32-bit pixels it decodes to, in MiB.
constexpr int kAllocationLimitMiB =
    (std::int64_t{kLargestPictureSide} * kLargestPictureSide * 4 + (1 << 20) - 1) >> 20;

bool Allowed(const QSize& size) {
    return size.width() <= kLargestPictureSide && size.height() <= kLargestPictureSide;
}

Bitmap ToBitmap(const QImage& decoded) {
    const QImage image = decoded.convertToFormat(QImage::Format_ARGB32);
    Bitmap bitmap{image.width(), image.height(), {}};
    bitmap.pixels.resize(std::size_t(image.width()) * std::size_t(image.height()));
    // Rows are copied one at a time because the bitmap is tightly packed, while a QImage defines
    // its own row stride.
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(&bitmap.pixels[std::size_t(row) * std::size_t(image.width())],
                    image.constScanLine(row), std::size_t(image.width()) * 4);
    return bitmap;
}

}  // namespace

void PackagePageImages::DrawPicture(Canvas& canvas, std::int32_t x, std::int32_t y,
                                    std::uint32_t entry) {
    if (std::optional<Bitmap> bitmap = Decode(entry)) canvas.DrawBitmap(x, y, *bitmap);
}

std::optional<Bitmap> PackagePageImages::Decode(std::uint32_t entry) const {
    if (doc_.chapterBook) return DecodeBookPicture(entry);
    const std::optional<formats::PictureSpan> span = pictures_.SpanOf(entry);
    if (!span || !doc_.isOpen) return std::nullopt;
    FileWindow window(QString::fromStdString(doc_.filePath), qint64(span->offset),
                      qint64(span->size));
    if (!window.open(QIODevice::ReadOnly)) return std::nullopt;
    // A default QSize is invalid, which Read takes as no scaling.
    return Read(window, {});
}

// A chapter book's picture is drawn at the size the layout reserved for it, which is its
// own size scaled down to fit the page.
std::optional<Bitmap> PackagePageImages::DecodeBookPicture(std::uint32_t entry) const {
    std::string bytes;
    if (!doc_.isOpen || !doc_.chapterBook->PictureBytes(entry, bytes)) return std::nullopt;
    const layout::PictureSize size = doc_.chapterBook->SizeOf(entry);
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    // fromRawData does not copy, so `bytes` must stay alive and unchanged until Read returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    return Read(buffer, QSize(size.width, size.height));
}

std::optional<Bitmap> PackagePageImages::Read(QIODevice& device, QSize scaledTo) const {
    QImageReader reader(&device);
    reader.setAllocationLimit(kAllocationLimitMiB);
    // Readers that cannot tell the size beforehand are held by the allocation limit.
    const QSize size = reader.size();
    // Checked before decoding, so an oversized picture is refused without its pixels being
    // unpacked.
    if (size.isValid() && !Allowed(size)) return std::nullopt;
    if (scaledTo.isValid() && size.isValid() && size != scaledTo) reader.setScaledSize(scaledTo);
    QImage image = reader.read();
    if (image.isNull() || !Allowed(image.size())) return std::nullopt;
    // Reached when the reader could not tell its size beforehand and so was given no scaled size.
    if (scaledTo.isValid() && image.size() != scaledTo)
        image = image.scaled(scaledTo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return ToBitmap(image);
}

}  // namespace platform::qt
