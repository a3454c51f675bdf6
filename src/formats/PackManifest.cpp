/*
 * Parses the packer's manifest in one pass, line by line. ManifestReader trims each line, splits
 * it at the first colon and hands the value to the handler for its key, which fills the
 * PackManifest. The first handler that fails stops the run with the error set, and the manifest
 * then holds whatever was read before that line.
 */
#include "formats/PackManifest.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace formats {
namespace {

constexpr std::int64_t kLargestRoom = 0x7FFF;  // the table keeps 16-bit sizes

// Also strips '\r', so manifests with Windows line ends read the same. Text of blanks alone gives
// an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool ParseRoomSide(std::string_view text, std::int32_t& out) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, fault] = std::from_chars(text.data(), end, value);
    // The number must take up the whole text, so "12px" fails, as do "-1" and 32768. `out` is
    // written only on success.
    if (fault != std::errc{} || at != end || value < 0 || value > kLargestRoom) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

class ManifestReader {
public:
    ManifestReader(PackManifest& manifest, std::string& error) : m_(manifest), error_(error) {}

    bool Run(std::string_view text) {
        m_ = PackManifest{};
        // The `<=` gives even an empty text one pass. The loop ends because `at` moves past the
        // newline or the end of the text: "a" has size 1, so `at` becomes 2. line_ advances only
        // after a line is done, so Fail names the line being read.
        for (std::size_t at = 0; at <= text.size(); ++line_) {
            std::size_t end = std::min(text.find('\n', at), text.size());
            if (!Line(Trim(text.substr(at, end - at)))) return false;
            at = end + 1;
        }
        if (!m_.chapters.empty()) return true;
        error_ = "a book needs at least one chapter";
        return false;
    }

private:
    bool Fail(std::string_view why) {
        error_ = "line " + std::to_string(line_) + ": " + std::string(why);
        return false;
    }

    bool Line(std::string_view line) {
        // A '#' starts a comment only at the front of a line; in "title: C#" it belongs to the
        // value.
        if (line.empty() || line.front() == '#') return true;
        // Only the first colon separates, so "title: One: Two" gives the value "One: Two".
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return Fail("a line is \"key: value\"");
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (key == "chapter") return AddPart(m_.chapters, value);
        if (key == "picture") return Picture(value);
        if (key == "encoding") return Encoding(value);
        // The position of the key in kInfoKeys is also the field's index in `info`, so the order
        // of that table matters.
        const auto* field = std::find(std::begin(kInfoKeys), std::end(kInfoKeys), key);
        if (field == std::end(kInfoKeys)) return Fail("unknown key '" + std::string(key) + "'");
        std::string& slot = m_.info[static_cast<std::size_t>(field - std::begin(kInfoKeys))];
        if (!slot.empty()) return Fail("a second " + std::string(key));
        slot = std::string(value);
        return true;
    }

    bool Encoding(std::string_view value) {
        const char* end = value.data() + value.size();
        // The target is unsigned, so from_chars refuses a minus sign.
        auto [at, fault] = std::from_chars(value.data(), end, m_.encoding);
        if (fault != std::errc{} || at != end || m_.encoding > 5) return Fail("encoding is 0 to 5");
        return true;
    }

    bool Picture(std::string_view value) {
        // The file name ends at the first blank, so a picture's name cannot contain one, whereas a
        // chapter's takes the whole value.
        const std::size_t space = value.find_first_of(" \t");
        if (!AddPart(m_.pictures, Trim(value.substr(0, space)))) return false;
        if (space == std::string_view::npos) return true;
        const std::string_view room = Trim(value.substr(space));
        const std::size_t gap = room.find_first_of(" \t");
        ImageSize size;
        if (gap == std::string_view::npos || !ParseRoomSide(room.substr(0, gap), size.width) ||
            !ParseRoomSide(Trim(room.substr(gap)), size.height))
            return Fail("a picture's room is WIDTH HEIGHT, each 0 to 32767");
        m_.pictures.back().room = size;
        return true;
    }

    bool AddPart(std::vector<PackManifest::Part>& parts, std::string_view file) {
        if (file.empty()) return Fail("a file name is missing");
        // "img/cover.png" gets the name "cover", so "img/cover.jpg" would clash with it. Names are
        // compared within one list only: a chapter and a picture may share one.
        std::string name = std::filesystem::path(file).stem().string();
        auto same = [&](const PackManifest::Part& part) { return part.name == name; };
        if (std::any_of(parts.begin(), parts.end(), same))
            return Fail("a second file named '" + name + "'");
        parts.push_back({std::string(file), std::move(name), line_, std::nullopt});
        return true;
    }

    PackManifest& m_;
    std::string& error_;
    int line_ = 1;
};

}  // namespace

bool ReadPackManifest(std::string_view text, PackManifest& manifest, std::string& error) {
    return ManifestReader(manifest, error).Run(text);
}

}  // namespace formats
