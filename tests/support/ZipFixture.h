#pragma once
// Zip archives made by code for the archive tests: with minizip's zip half, member by
// member, able to store a directory that lies; and with Info-ZIP's zip over real files.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace archive_testing {

struct ZipMemberSpec {
    std::string name;
    std::string data;
    bool stored = false;     // method 0 instead of deflate
    bool utf8Flag = false;   // general-purpose flag bit 11
    // What the directory claims instead of the truth.
    std::optional<std::uint64_t> claimedSize = std::nullopt;
    std::optional<std::uint32_t> claimedCrc = std::nullopt;
    // Compressed bytes to store instead of deflating `data`.
    std::optional<std::string> compressed = std::nullopt;
};

// Writes the archive with minizip; false when the library refused.
bool WriteZip(const std::string& path, const std::vector<ZipMemberSpec>& members);

std::string RawDeflate(const std::string& data);
std::uint32_t Crc32(const std::string& data);

// A member of `size` bytes whose deflated form is exactly `compressedSize` bytes: random
// bytes up front, zeros after them.
ZipMemberSpec MemberDeflatingTo(const std::string& name, std::size_t size,
                                std::size_t compressedSize);

// Who makes an archive of plain entries.
enum class ZipMaker { Minizip, InfoZip };
struct ZipEntry {
    std::string name;  // ending in '/' for a folder
    std::string data;
};
// Writes the entries in order with `maker` (Info-ZIP from files it writes next to
// `path`); false when the maker is missing or fails.
bool MakeZip(ZipMaker maker, const std::string& path, const std::vector<ZipEntry>& entries);
const char* MakerName(ZipMaker maker);

// Info-ZIP's zip on PATH.
bool HaveInfoZip();
// Runs `zip -q -X <arguments>` in `folder` (no shell); true when it exits with 0.
bool RunInfoZip(const std::string& folder, const std::vector<std::string>& arguments);

// A fresh temporary folder with UnzipPath = its "Tmp/" (not created); the settings are
// restored afterwards.
class UnzipPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = settings::ReaderSettings::Instance();
        unzipPath = dir.File("Tmp/");
        settings::ReaderSettings::Instance().UnzipPath = unzipPath;
    }
    void TearDown() override { settings::ReaderSettings::Instance() = saved_; }

    testing_support::TempDir dir;
    std::string unzipPath;

private:
    settings::ReaderSettings saved_;
};

}  // namespace archive_testing
