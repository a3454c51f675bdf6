#pragma once
// A member too large to unpack without a word: one larger than the free space of the
// folder is refused, and one over kAskAboveBytes is unpacked only when the user agrees,
// so that a crafted or huge archive never fills the disk unasked.

#include <cstdint>
#include <string>

namespace archive {

inline constexpr std::uint64_t kAskAboveBytes = 512'000'000;  // 512 MB

// True when a member of `size` bytes may be unpacked into `folder`. Says why not (with
// the size in MB), or asks Yes or No, through the message box.
bool MayUnpack(std::uint64_t size, const std::string& folder);

}  // namespace archive
