/*
 * Keeps one image and replaces it when the device size or the ratio changes.
 */
#include "platform/qt/BackBuffer.h"

#include <cmath>

namespace platform::qt {

QImage& BackBuffer::Prepare(QSize logicalSize, qreal devicePixelRatio) {
    // Rounding up covers a partial last pixel: 101 at 1.5 needs 152.
    QSize device(static_cast<int>(std::ceil(logicalSize.width() * devicePixelRatio)),
                 static_cast<int>(std::ceil(logicalSize.height() * devicePixelRatio)));
    if (image_.size() != device || image_.devicePixelRatio() != devicePixelRatio) {
        image_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(devicePixelRatio);
    }
    return image_;
}

}  // namespace platform::qt
