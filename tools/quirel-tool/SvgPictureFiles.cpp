/*
 * Loads one picture for the packer, choosing by file extension. SVG drawings are rasterised and
 * encoded as PNG in memory, or refused in a build without Qt, and other files go to the base class
 * unchanged. Failures come back as false with a phrase in `error`.
 */
#include "SvgPictureFiles.h"

#include <filesystem>

#ifdef QUIREL_TOOL_QT
#include <QBuffer>

#include "platform/qt/SvgImage.h"
#endif

namespace tool {
namespace {

// The comparison is case-sensitive, so "a.SVG" is handled by the base class.
bool IsSvg(const std::string& path) { return std::filesystem::path(path).extension() == ".svg"; }

#ifdef QUIREL_TOOL_QT

bool RenderSvg(const std::string& path, std::vector<std::uint8_t>& image, std::string& error) {
    const QImage raster = platform::qt::RenderSvgImage(QString::fromStdString(path));
    if (raster.isNull()) {
        error = "is not an SVG drawing with a size";
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !raster.save(&buffer, "PNG")) {
        error = "cannot be stored as PNG";
        return false;
    }
    // Copies the bytes out, as the Qt array ends with this function.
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
