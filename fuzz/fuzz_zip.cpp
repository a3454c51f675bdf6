// Arbitrary bytes as a zip archive: opened through a memory file, listed under every
// name encoding, and its small members unpacked into a scratch UnzipPath; the same bytes
// also go through the name conversion directly. Besides the sanitizers' verdict, it checks
// what must hold for any archive: one stored name per listed row, an unpacking that
// succeeds leaves exactly the one copy it names inside the folder and nothing else, and
// one that fails leaves nothing. The seeds in fuzz/seeds/zip were made with Info-ZIP's
// zip and Python's zipfile (which marks UTF-8 names with flag bit 11); the ones named by
// hash were grown from them by fuzzing.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "archive/ConvertZipName.h"
#include "archive/UnzipFolder.h"
#include "archive/ZipArchive.h"
#include "archive/ZipChoice.h"
#include "archive/ZipListing.h"
#include "archive/ZipNameTable.h"
#include "platform/Utf.h"
#include "settings/ReaderSettings.h"

namespace {

namespace fs = std::filesystem;

#define REQUIRE(rule)                                               \
    do {                                                            \
        if (!(rule)) {                                              \
            std::fprintf(stderr, "fuzz_zip: broken: %s\n", #rule);  \
            std::abort();                                           \
        }                                                           \
    } while (false)

constexpr std::uint64_t kLargestUnpacked = 1 << 20;
constexpr std::size_t kMostUnpacked = 4;

// The input as a file the library can open by name, gone with the object.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size)
        : fd_(memfd_create("fuzz_zip", MFD_CLOEXEC)) {
        if (fd_ < 0) return;
        ok_ = size == 0 || write(fd_, data, size) == static_cast<ssize_t>(size);
    }
    ~MemoryFile() {
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0 && ok_; }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
    bool ok_ = false;
};

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "fuzz_zip-XXXXXX").string();
        REQUIRE(mkdtemp(pattern.data()) != nullptr);
        static const std::string root = pattern;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(root, ignored);
        });
        return pattern + "/Tmp/";
    }();
    return folder;
}

// Files at any depth below `folder`; folders are not counted.
// The files below `folder` but the stamps that mark the folders the reader unpacked into.
std::size_t CountFiles(const std::string& folder) {
    std::error_code ignored;
    std::size_t count = 0;
    for (fs::recursive_directory_iterator it(folder, ignored), end; it != end; it.increment(ignored))
        if (!it->is_directory(ignored) && it->path().filename() != archive::kUnpackStamp) ++count;
    return count;
}

bool IsInside(const std::string& path, const std::string& folder) {
    const std::string normal = fs::path(path).lexically_normal().string();
    return normal.starts_with(folder) && normal.find("/../") == std::string::npos;
}

void EmptyFolder(const std::string& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

bool IsSmallMember(archive::ZipArchive& zip, const archive::ZipMemberRef& member) {
    archive::ZipEntryInfo info;
    return zip.GoToPlace(member.place) && zip.CurrentEntry(info) &&
           info.uncompressedSize <= kLargestUnpacked;
}

void UnpackSome(archive::ZipArchive& zip, const archive::ZipNameTable& names,
                const std::vector<archive::ZipListRow>& rows) {
    const std::string unzipPath = ScratchFolder();
    std::size_t tried = 0;
    for (std::size_t row = 0; row < rows.size() && tried < kMostUnpacked; ++row) {
        if (!IsSmallMember(zip, *names.At(row))) continue;
        ++tried;
        const std::optional<std::string> copy =
            archive::ChooseZipMember(zip, names, row, rows[row].shownName, unzipPath);
        if (copy) {
            REQUIRE(IsInside(*copy, unzipPath));
            REQUIRE(copy->ends_with("/" + platform::Utf16ToUtf8(rows[row].shownName)));
            REQUIRE(fs::is_regular_file(fs::symlink_status(*copy)));
        }
        REQUIRE(CountFiles(unzipPath) == (copy ? 1u : 0u));
        EmptyFolder(unzipPath);
    }
}

void ListArchive(const std::uint8_t* data, std::size_t size) {
    MemoryFile file(data, size);
    if (!file.ok()) return;
    archive::ZipArchive zip;
    if (!zip.Open(file.Path())) return;
    for (std::uint32_t encode : {0u, 1u, 2u, 5u}) {
        archive::ZipNameTable names;
        const std::vector<archive::ZipListRow> rows = archive::FillZipList(zip, encode, names);
        REQUIRE(rows.size() == names.Size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string& stored = names.At(row)->storedName;
            REQUIRE(stored.size() <= archive::kMaxStoredName);
            REQUIRE(rows[row].shownName.size() <= archive::ShownPart(stored).size());
        }
        if (encode == 0) UnpackSome(zip, names, rows);
    }
}

void ConvertNames(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::uint32_t encode : {0u, 1u, 2u, 3u, 5u}) {
        for (bool utf8Flag : {false, true}) {
            const std::u16string text = archive::ConvertZipName(bytes, utf8Flag, encode);
            REQUIRE(text.size() <= size);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ListArchive(data, size);
    ConvertNames(data, size);
    return 0;
}
