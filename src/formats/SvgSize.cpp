/*
 * Takes the root's width and height when both are usable, and otherwise the last two numbers of
 * its viewBox; both routes end in Sized, which checks the range.
 */
#include "formats/SvgSize.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/XmlDocument.h"

namespace formats {
namespace {

constexpr double kLargestSide = 10000;

// A length in pixels; units other than px (and none) are not taken.
double Pixels(std::string_view text) {
    const std::string value(text);
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    const std::string_view unit(end);
    // "100px" gives 100, but "50%" gives 0, which Sized rejects, so the viewBox decides.
    if (end == value.c_str() || (!unit.empty() && unit != "px")) return 0;
    return number;
}

std::optional<ImageSize> Sized(double width, double height) {
    // Written as a negation so that NaN is refused too; fractions are cut off below, 99.9 to 99.
    if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide))
        return std::nullopt;
    return ImageSize{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

}  // namespace

std::optional<ImageSize> ReadSvgSize(std::string_view bytes) {
    const XmlDocument doc = XmlDocument::ParseXml(bytes);
    const xmlNode* root = doc.Root();
    if (!IsElement(root, "svg")) return std::nullopt;
    if (auto size = Sized(Pixels(Attribute(root, "width")), Pixels(Attribute(root, "height"))))
        return size;
    const std::string box(Attribute(root, "viewBox"));
    double x = 0, y = 0, width = 0, height = 0;
    // The skipped separators do not add to the count, so "0 0 24 24" returns 4.
    if (std::sscanf(box.c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &x, &y, &width, &height) != 4)
        return std::nullopt;
    return Sized(width, height);
}

}  // namespace formats
