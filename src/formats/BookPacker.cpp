/*
 * Turns a manifest into the bytes of a packaged book. Packer reads the manifest, checks the
 * information fields and converts the chapters through ManifestNames, and only then hands
 * chapters, information and pictures to a QrkWriter. ManifestNames works out entry numbers from
 * positions in the manifest alone, so the order of the writer calls must match its arithmetic, or
 * links and pictures would point at the wrong entries. The first failure stops the work and leaves
 * its text in the error string that Packer borrows from the caller.
 */
#include "formats/BookPacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/ChapterMarkup.h"
#include "formats/ImageSize.h"
#include "formats/PackManifest.h"
#include "formats/QrkWriter.h"
#include "platform/Utf.h"

namespace formats {
namespace {

constexpr std::uint32_t kInfoEntry = 1;

// Entry numbers of the names the chapters refer to, in the packer's entry order.
class ManifestNames : public MarkupNames {
public:
    explicit ManifestNames(const PackManifest& manifest) : m_(manifest) {}

    // The information block sits between the first chapter and the others, so index 0 stays 0 and
    // later ones move up by one: the third chapter, index 2, is entry 3.
    std::optional<std::uint16_t> Chapter(std::string_view name) const override {
        const std::optional<std::size_t> index = Find(m_.chapters, name);
        if (!index) return std::nullopt;
        return Entry(*index == 0 ? 0 : *index + kInfoEntry);
    }
    // Pictures come after the chapters and the information block: with 3 chapters, picture 0 is
    // entry 3 + 1 + 0 = 4.
    std::optional<std::uint16_t> Picture(std::string_view name) const override {
        const std::optional<std::size_t> index = Find(m_.pictures, name);
        if (!index) return std::nullopt;
        return Entry(m_.chapters.size() + kInfoEntry + *index);
    }

private:
    static std::optional<std::size_t> Find(const std::vector<PackManifest::Part>& parts,
                                           std::string_view name) {
        auto found = std::find_if(parts.begin(), parts.end(), [&](const PackManifest::Part& part) {
            return part.name == name;
        });
        if (found == parts.end()) return std::nullopt;
        return static_cast<std::size_t>(found - parts.begin());
    }
    // The codes keep entry numbers in one unit.
    static std::optional<std::uint16_t> Entry(std::size_t number) {
        // A number past 65535 gives none, as an unknown name does, rather than wrapping round to
        // another entry.
        if (number > UINT16_MAX) return std::nullopt;
        return static_cast<std::uint16_t>(number);
    }

    const PackManifest& m_;
};

class Packer {
public:
    Packer(const std::string& manifestPath, const PictureFiles& pictures, std::string& error)
        : manifestPath_(manifestPath),
          folder_(std::filesystem::path(manifestPath).parent_path()),
          pictures_(pictures),
          error_(error) {}

    bool Run(std::vector<std::uint8_t>& book) {
        std::vector<std::uint8_t> manifestBytes;
        if (!ReadWholeFile(manifestPath_, manifestBytes))
            return Fail(manifestPath_, "cannot be read");
        std::string why;
        if (!ReadPackManifest(AsText(manifestBytes), manifest_, why))
            return Fail(manifestPath_, why);
        BookInfoValues info;
        if (!InfoValues(info)) return false;
        // Names are looked up in the complete manifest, so a chapter can link to one that is
        // converted after it.
        ManifestNames names(manifest_);
        std::vector<std::u16string> chapters(manifest_.chapters.size());
        for (std::size_t i = 0; i < chapters.size(); ++i)
            if (!Chapter(manifest_.chapters[i], names, chapters[i])) return false;
        QrkWriter writer;
        writer.AddChapter(chapters[0], manifest_.encoding);
        writer.AddBookInfo(info);
        for (std::size_t i = 1; i < chapters.size(); ++i)
            writer.AddChapter(chapters[i], manifest_.encoding);
        for (const PackManifest::Part& picture : manifest_.pictures)
            if (!Picture(picture, writer)) return false;
        if (!writer.Finish(book)) return Fail(manifestPath_, "makes a book larger than 4 GiB");
        return true;
    }

private:
    static std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }

    bool Fail(const std::string& path, std::string_view why) {
        error_ = path + ": " + std::string(why);
        return false;
    }

    // Part files are relative to the manifest's folder, not the working directory; an absolute
    // path replaces the folder.
    std::string PathOf(const PackManifest::Part& part) const {
        return (folder_ / part.file).string();
    }

    // The scanner reads a value up to the next mark unit, and keeps 999 units of it.
    bool InfoValues(BookInfoValues& info) {
        for (std::size_t field = 0; field < kBookInfoFields; ++field) {
            info[field] = platform::Utf8ToUtf16(manifest_.info[field]);
            // Validity is checked on the manifest's own bytes, before conversion could hide a
            // fault. Units below 0x20 are refused because they include the mark 0x0005, which
            // would end the value early, and line breaks.
            const bool plain = platform::IsValidUtf8(manifest_.info[field]) &&
                               std::none_of(info[field].begin(), info[field].end(),
                                            [](char16_t unit) { return unit < 0x20; });
            if (!plain || info[field].size() > kLongestInfoValue)
                return Fail(manifestPath_, "the " + std::string(kInfoKeys[field]) +
                                               " is not one line of text of at most 999 units");
        }
        return true;
    }

    bool Chapter(const PackManifest::Part& part, const ManifestNames& names, std::u16string& text) {
        std::vector<std::uint8_t> source;
        if (!ReadWholeFile(PathOf(part), source)) return Fail(PathOf(part), "cannot be read");
        std::string why;
        if (!ConvertChapterMarkup(AsText(source), names, text, why)) return Fail(PathOf(part), why);
        // A chapter's header keeps its length in bytes as a signed 32-bit number, at two bytes a
        // unit: 1073741823 units make 2147483646 bytes, which still fits.
        if (text.size() > INT32_MAX / 2)
            return Fail(PathOf(part), "is longer than a chapter can be");
        return true;
    }

    bool Picture(const PackManifest::Part& part, QrkWriter& writer) {
        std::vector<std::uint8_t> image;
        std::string why;
        if (!pictures_.Load(PathOf(part), image, why)) return Fail(PathOf(part), why);
        // Room given in the manifest wins over the size in the image's header, so a huge image can
        // still be packed with a smaller space reserved.
        std::optional<ImageSize> room = part.room ? part.room : ReadImageSize(image);
        // The book's table keeps each side in a signed 16-bit number, so the casts below rely on
        // this limit.
        if (!room || room->width > INT16_MAX || room->height > INT16_MAX)
            return Fail(PathOf(part),
                        "is larger than 32767 pixels a side; give its room in the manifest");
        writer.AddPicture(image, static_cast<std::int16_t>(room->width),
                          static_cast<std::int16_t>(room->height));
        return true;
    }

    // The references are borrowed from PackBook's caller; the Packer lives only for that one call.
    const std::string& manifestPath_;
    std::filesystem::path folder_;
    const PictureFiles& pictures_;
    std::string& error_;
    PackManifest manifest_;
};

}  // namespace

// Only the success of ReadImageSize matters here, as the test of the image's kind. The error
// leaves out the path, which Packer::Picture puts in front.
bool PictureFiles::Load(const std::string& path, std::vector<std::uint8_t>& image,
                        std::string& error) const {
    if (!ReadWholeFile(path, image)) {
        error = "cannot be read";
        return false;
    }
    if (ReadImageSize(image)) return true;
    error = "is not a PNG, GIF, JPEG or BMP image";
    return false;
}

bool PackBook(const std::string& manifestPath, const PictureFiles& pictures,
              std::vector<std::uint8_t>& book, std::string& error) {
    return Packer(manifestPath, pictures, error).Run(book);
}

// An empty file is a success with no bytes. When the file cannot be opened, `bytes` keeps what it
// held.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

}  // namespace formats
