#pragma once
// Builds a packaged book from a manifest (see PackManifest.h) and the chapter sources and
// pictures it names (see ChapterMarkup.h). Entry 0 is the first chapter, entry 1 the
// information block, then the other chapters in order, then the pictures.

#include <cstdint>
#include <string>
#include <vector>

namespace formats {

// Reads a picture file as the image bytes the book stores.
class PictureFiles {
public:
    virtual ~PictureFiles() = default;
    // A PNG, GIF, JPEG or BMP file as it is; false with `error` for anything else. A front
    // end with an image library may turn other kinds into one of these.
    virtual bool Load(const std::string& path, std::vector<std::uint8_t>& image,
                      std::string& error) const;
};

// The book the manifest at `manifestPath` describes; false with `error` naming the file and
// the fault.
bool PackBook(const std::string& manifestPath, const PictureFiles& pictures,
              std::vector<std::uint8_t>& book, std::string& error);

// A whole file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace formats
