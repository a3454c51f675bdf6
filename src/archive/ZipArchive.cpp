#include "archive/ZipArchive.h"

#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <span>
#include <cstring>
#include <vector>

#include "archive/ZipNameTable.h"

namespace archive {
namespace {

constexpr unsigned long kUtf8NameFlag = 1u << 11;
constexpr std::size_t kChunk = 8192;
constexpr std::size_t kMaxExtraField = 0xFFFF;  // its length is a 16-bit field

// Reads the entry whole, its current member open; the running CRC and count are checked
// against `info` by the caller.
bool ReadOpenMember(unzFile file, const ZipArchive::ChunkSink& sink, std::uint64_t& count,
                    std::uint32_t& crc) {
    std::array<std::uint8_t, kChunk> buffer;
    for (;;) {
        const int got =
            unzReadCurrentFile(file, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got < 0) return false;
        if (got == 0) return true;
        const auto size = static_cast<std::size_t>(got);
        crc = static_cast<std::uint32_t>(crc32(crc, buffer.data(), static_cast<uInt>(size)));
        count += size;
        if (!sink(buffer.data(), size)) return false;
    }
}

std::uint64_t Le64(const std::uint8_t* at) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

// The zip64 block (id 1) of an entry's extra field holds, in this order, the uncompressed
// and the compressed size, each only when its 32-bit field is 0xFFFFFFFF. Blocks are
// walked by their stated lengths, and a block cut short by the field's end is ignored.
void TakeZip64Sizes(std::span<const std::uint8_t> extra, unz_file_info64& raw) {
    constexpr std::uint64_t kInZip64 = 0xFFFFFFFFu;
    for (std::size_t at = 0; at + 4 <= extra.size();) {
        const unsigned id = extra[at] | extra[at + 1] << 8;
        const std::size_t length = extra[at + 2] | extra[at + 3] << 8;
        if (at + 4 + length > extra.size()) return;
        if (id == 1) {
            std::size_t field = at + 4;
            const std::size_t end = field + length;
            for (ZPOS64_T* size : {&raw.uncompressed_size, &raw.compressed_size}) {
                if (*size != kInZip64) continue;
                if (field + 8 > end) return;
                *size = Le64(&extra[field]);
                field += 8;
            }
            return;
        }
        at += 4 + length;
    }
}

}  // namespace

ZipArchive::~ZipArchive() { Close(); }

bool ZipArchive::Open(const std::string& path) {
    Close();
    handle_ = unzOpen64(path.c_str());
    if (handle_) path_ = path;
    return handle_ != nullptr;
}

void ZipArchive::Close() {
    if (!handle_) return;
    unzClose(static_cast<unzFile>(handle_));
    handle_ = nullptr;
}

std::uint64_t ZipArchive::EntryCount() const {
    unz_global_info64 global{};
    if (!handle_ || unzGetGlobalInfo64(static_cast<unzFile>(handle_), &global) != UNZ_OK) return 0;
    return global.number_entry;
}

bool ZipArchive::CurrentEntry(ZipEntryInfo& info) const {
    if (!handle_) return false;
    auto file = static_cast<unzFile>(handle_);
    unz_file_info64 raw{};
    std::array<char, kMaxStoredName + 1> name{};
    if (unzGetCurrentFileInfo64(file, &raw, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    if (raw.size_filename > kMaxStoredName) return false;
    // The library leaves a size of 4 GiB or more as 0xFFFFFFFF: the true one is in the
    // zip64 block of the extra field, read only then, as a directory walk reads every entry.
    constexpr ZPOS64_T kInZip64 = 0xFFFFFFFFu;
    if (raw.size_file_extra > 0 && (raw.compressed_size == kInZip64 || raw.uncompressed_size == kInZip64)) {
        std::vector<char> extra(std::min<std::size_t>(raw.size_file_extra, kMaxExtraField));
        if (unzGetCurrentFileInfo64(file, &raw, nullptr, 0, extra.data(), extra.size(), nullptr, 0) != UNZ_OK)
            return false;
        TakeZip64Sizes({reinterpret_cast<const std::uint8_t*>(extra.data()), extra.size()}, raw);
    }
    info.storedName.assign(name.data(), raw.size_filename);
    info.utf8Name = (raw.flag & kUtf8NameFlag) != 0;
    info.compressedSize = raw.compressed_size;
    info.uncompressedSize = raw.uncompressed_size;
    info.crc = static_cast<std::uint32_t>(raw.crc);
    return true;
}

bool ZipArchive::GoToFirst() {
    return handle_ && unzGoToFirstFile(static_cast<unzFile>(handle_)) == UNZ_OK;
}

bool ZipArchive::GoToNext() {
    return handle_ && unzGoToNextFile(static_cast<unzFile>(handle_)) == UNZ_OK;
}

bool ZipArchive::Locate(const std::string& storedName) {
    // The library compares C strings: a name with a NUL inside would find another entry.
    if (!handle_ || storedName.empty() || storedName.size() > kMaxStoredName ||
        std::memchr(storedName.data(), 0, storedName.size())) {
        return false;
    }
    return unzLocateFile(static_cast<unzFile>(handle_), storedName.c_str(), 1) == UNZ_OK;
}

bool ZipArchive::CurrentPlace(ZipEntryPlace& place) const {
    unz64_file_pos raw{};
    if (!handle_ || unzGetFilePos64(static_cast<unzFile>(handle_), &raw) != UNZ_OK) return false;
    place = {raw.pos_in_zip_directory, raw.num_of_file};
    return true;
}

bool ZipArchive::GoToPlace(const ZipEntryPlace& place) {
    const unz64_file_pos raw{place.directoryOffset, place.entryNumber};
    return handle_ && unzGoToFilePos64(static_cast<unzFile>(handle_), &raw) == UNZ_OK;
}

bool ZipArchive::ReadCurrent(const ChunkSink& sink) {
    ZipEntryInfo info;
    if (!CurrentEntry(info)) return false;
    auto file = static_cast<unzFile>(handle_);
    if (unzOpenCurrentFile(file) != UNZ_OK) return false;
    std::uint64_t count = 0;
    auto crc = static_cast<std::uint32_t>(crc32(0, Z_NULL, 0));
    bool whole = ReadOpenMember(file, sink, count, crc);
    // The library checks the CRC only when the member ended at its stated size, so a
    // directory that overstates the size would pass there: count and CRC are checked here.
    const bool verified = unzCloseCurrentFile(file) == UNZ_OK;
    return whole && verified && count == info.uncompressedSize && crc == info.crc;
}

}  // namespace archive
