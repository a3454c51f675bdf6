#pragma once
// Unpacking one member into the temporary folder, never outside it.

#include <cstdint>
#include <string>
#include <string_view>

namespace archive {

class ZipArchive;
struct ZipEntryPlace;

// Whether `fileName` (UTF-8) may be created in the folder: not empty, not "." or "..",
// no '/' and no NUL, and not longer than a file name can be.
bool IsSafeMemberFileName(std::string_view fileName);

// Whether the file system of `folder` has room for `size` more bytes (true when it does
// not say).
bool FolderHasRoomFor(const std::string& folder, std::uint64_t size);

// Unpacks the member whose entry lies at `place` into `folder` (ending with '/') as
// `fileName`. The bytes go to a new temporary file in the folder (created exclusively,
// never through a symbolic link) that is renamed over `fileName` only once the member
// was read whole with a matching CRC and synced; on any failure the temporary file is
// removed and whatever was at `fileName` stays. A member larger than the free space of
// the folder fails before anything is written.
bool UnpackMember(ZipArchive& archive, const ZipEntryPlace& place,
                  const std::string& fileName, const std::string& folder);

}  // namespace archive
