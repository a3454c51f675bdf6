#pragma once
// The window's off-screen page: an image in device pixels for a size in logical pixels, so
// that text stays sharp on high-density screens while the layout works in logical pixels.

#include <QImage>
#include <QSize>

namespace platform::qt {

class BackBuffer {
public:
    // The image for `logicalSize` at `devicePixelRatio`, made anew only when either changed;
    // its contents are whatever was painted last.
    QImage& Prepare(QSize logicalSize, qreal devicePixelRatio);
    QImage& image() { return image_; }

private:
    QImage image_;
};

}  // namespace platform::qt
