#include "formats/SvgSize.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/XmlDocument.h"

namespace formats {
namespace {

constexpr double kLargestSide = 10000;

struct Unit {
    std::string_view name;
    double pixels;
};

// CSS's absolute units at 96 pixels an inch; em and ex as a 16-pixel font has them.
constexpr Unit kUnits[] = {{"", 1},         {"px", 1},       {"pt", 96.0 / 72}, {"pc", 16},
                           {"in", 96},      {"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"q", 96 / 101.6},
                           {"em", 16},      {"rem", 16},     {"ex", 8}};

std::optional<SvgLength> Length(std::string_view text) {
    const std::string value(text);
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || !(number > 0)) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\t')) unit.pop_back();
    for (char& c : unit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (unit == "%") return SvgLength{number, true};
    for (const Unit& known : kUnits)
        if (unit == known.name) return SvgLength{number * known.pixels, false};
    return std::nullopt;
}

std::optional<ImageSize> Sized(double width, double height) {
    // Written as a negation so that NaN is refused too; fractions are cut off below, 99.9 to 99.
    if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide))
        return std::nullopt;
    return ImageSize{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

// A side in pixels; a percent of an unknown column is none.
std::optional<double> Side(const std::optional<SvgLength>& length, std::int32_t column) {
    if (!length) return std::nullopt;
    if (!length->percent) return length->value;
    if (column <= 0) return std::nullopt;
    return length->value * column / 100;
}

}  // namespace

std::optional<SvgSize> ReadSvgSize(std::string_view bytes) {
    const XmlDocument doc = XmlDocument::ParseXml(bytes);
    const xmlNode* root = doc.Root();
    if (!IsElement(root, "svg")) return std::nullopt;
    SvgSize size{Length(Attribute(root, "width")), Length(Attribute(root, "height"))};
    const std::string box(Attribute(root, "viewBox"));
    double x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(box.c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x, &y, &width, &height) == 4 &&
        width > 0 && height > 0) {
        size.boxWidth = width;
        size.boxHeight = height;
    }
    if (!size.width && !size.height && size.boxWidth <= 0) return std::nullopt;
    return size;
}

std::optional<ImageSize> SvgPixels(const SvgSize& size, std::int32_t columnWidth, std::int32_t columnHeight) {
    std::optional<double> width = Side(size.width, columnWidth);
    std::optional<double> height = Side(size.height, columnHeight);
    const bool box = size.boxWidth > 0 && size.boxHeight > 0;
    // Both sides a share of the column: the drawing keeps its own shape inside that room.
    if (box && width && height && size.width->percent && size.height->percent) {
        const double scale = std::min(*width / size.boxWidth, *height / size.boxHeight);
        return Sized(size.boxWidth * scale, size.boxHeight * scale);
    }
    if (box && width && !height) height = *width * size.boxHeight / size.boxWidth;
    if (box && height && !width) width = *height * size.boxWidth / size.boxHeight;
    if (!width && !height && box) {
        width = size.boxWidth;
        height = size.boxHeight;
    }
    if (!width || !height) return std::nullopt;
    return Sized(*width, *height);
}

}  // namespace formats
