#pragma once
// The images of a page of any book, with the pictures of a packaged one or a chapter book:
// each is decoded from the book file when it is drawn (nothing is kept between paints), by
// Qt's image readers over the picture's own bytes, and drawn at the size the image has (a
// chapter book's at the size its layout reserved).

#include <cstdint>
#include <optional>

#include <QIODevice>
#include <QSize>

#include "book/CBookDoc.h"
#include "formats/PackagePictures.h"
#include "platform/Bitmap.h"
#include "view/PageImages.h"

namespace platform::qt {

// Neither side of a picture may pass this many pixels.
inline constexpr int kLargestPictureSide = 10000;

class PackagePageImages : public view::BasicPageImages {
public:
    // `doc` is borrowed and must outlive the images; its current book is the one drawn.
    explicit PackagePageImages(const book::CBookDoc& doc) : doc_(doc), pictures_(doc) {}

    void DrawPicture(Canvas& canvas, std::int32_t x, std::int32_t y, std::uint32_t entry) override;

    // The picture of `entry` decoded; none when the book has no such picture or its bytes
    // are not an image Qt reads within the size limit.
    std::optional<Bitmap> Decode(std::uint32_t entry) const;

private:
    std::optional<Bitmap> DecodeBookPicture(std::uint32_t entry) const;
    // An empty `scaledTo` keeps the image's own size.
    std::optional<Bitmap> Read(QIODevice& device, QSize scaledTo) const;

    const book::CBookDoc& doc_;
    formats::PackagePictures pictures_;
};

}  // namespace platform::qt
