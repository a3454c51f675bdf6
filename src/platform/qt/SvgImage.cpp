/*
 * Renders an SVG file into a new ARGB image, choosing the size first and clearing the pixels
 * before painting, since a new QImage starts uninitialised.
 */
#include "platform/qt/SvgImage.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform::qt {

QImage RenderSvgImage(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) return {};
    if (size.isEmpty()) size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The scope ends the painter before the image is returned.
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

}  // namespace platform::qt
