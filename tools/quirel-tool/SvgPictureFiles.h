#pragma once
// The packer's picture files as the tool reads them: PNG, GIF, JPEG and BMP as they are,
// and, in a build with Qt, SVG drawings rendered at their own size and stored as PNG.

#include "formats/BookPacker.h"

namespace tool {

class SvgPictureFiles : public formats::PictureFiles {
public:
    bool Load(const std::string& path, std::vector<std::uint8_t>& image,
              std::string& error) const override;
};

}  // namespace tool
