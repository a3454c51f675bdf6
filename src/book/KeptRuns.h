#pragma once
// What the last open of a long plain text learned of its runs (codec::ParallelDecode): the
// units of each. The side file keeps them, so that a reopen at a saved place finds the run
// that holds the place without counting every run before it. They belong to the file as
// it was then, by its size and modification time, decoded with that Encode.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/FileSnapshot.h"

namespace book {

struct KeptRuns {
    std::uint64_t fileSize = 0;
    std::int64_t modifiedSeconds = 0;
    std::uint32_t modifiedNanoseconds = 0;
    std::uint32_t encode = 0;
    std::vector<std::uint32_t> units;  // of each run, in order

    static KeptRuns Of(const platform::FileStamp& file, std::uint32_t encode,
                       std::vector<std::uint32_t> units) {
        return {static_cast<std::uint64_t>(file.size), file.modified.tv_sec,
                static_cast<std::uint32_t>(file.modified.tv_nsec), encode, std::move(units)};
    }
    bool empty() const { return units.empty(); }
    // Kept of this file as it stands, decoded with `encode`.
    bool Fit(const platform::FileStamp& file, std::uint32_t encode) const {
        return !units.empty() && file.error == 0 && static_cast<std::uint64_t>(file.size) == fileSize &&
               file.modified.tv_sec == modifiedSeconds &&
               static_cast<std::uint64_t>(file.modified.tv_nsec) == modifiedNanoseconds &&
               encode == this->encode;
    }
};

}  // namespace book
