#include "SvgPictureFiles.h"

#include <filesystem>

#ifdef QUIREL_TOOL_QT
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#endif

namespace tool {
namespace {

bool IsSvg(const std::string& path) { return std::filesystem::path(path).extension() == ".svg"; }

#ifdef QUIREL_TOOL_QT

bool RenderSvg(const std::string& path, std::vector<std::uint8_t>& image, std::string& error) {
    QSvgRenderer renderer(QString::fromStdString(path));
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
        error = "is not an SVG drawing with a size";
        return false;
    }
    QImage raster(size, QImage::Format_ARGB32);
    raster.fill(Qt::transparent);
    {
        QPainter painter(&raster);
        renderer.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !raster.save(&buffer, "PNG")) {
        error = "cannot be stored as PNG";
        return false;
    }
    image.assign(png.begin(), png.end());
    return true;
}

#else

bool RenderSvg(const std::string&, std::vector<std::uint8_t>&, std::string& error) {
    error = "is an SVG drawing, which only a build with Qt can render";
    return false;
}

#endif

}  // namespace

bool SvgPictureFiles::Load(const std::string& path, std::vector<std::uint8_t>& image,
                           std::string& error) const {
    if (IsSvg(path)) return RenderSvg(path, image, error);
    return PictureFiles::Load(path, image, error);
}

}  // namespace tool
