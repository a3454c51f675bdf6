#include "platform/qt/PackagePageImages.h"

#include <QImage>
#include <QImageReader>
#include <cstring>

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
    const std::optional<formats::PictureSpan> span = pictures_.SpanOf(entry);
    if (!span || !doc_.isOpen) return std::nullopt;
    FileWindow window(QString::fromStdString(doc_.filePath), qint64(span->offset),
                      qint64(span->size));
    if (!window.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&window);
    reader.setAllocationLimit(kAllocationLimitMiB);
    // Readers that cannot tell the size beforehand are held by the allocation limit.
    const QSize size = reader.size();
    if (size.isValid() && !Allowed(size)) return std::nullopt;
    const QImage image = reader.read();
    if (image.isNull() || !Allowed(image.size())) return std::nullopt;
    return ToBitmap(image);
}

}  // namespace platform::qt
