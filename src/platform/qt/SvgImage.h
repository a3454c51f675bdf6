#pragma once
// An SVG drawing rendered into an image with a transparent background.

#include <QImage>
#include <QSize>
#include <QString>

namespace platform::qt {

// At `size`, or at the drawing's own size when `size` is empty. A null image when the file
// is no SVG drawing with a size.
QImage RenderSvgImage(const QString& path, QSize size = {});

}  // namespace platform::qt
