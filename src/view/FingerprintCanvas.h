#pragma once
// A canvas that draws nothing and keeps a fingerprint of every call made to it, in order
// and with every argument. Two paints that give the same fingerprint made the same calls,
// so a canvas that draws deterministically drew the same pixels for both: a page painted
// ahead of time may stand in for painting it anew only when their fingerprints agree.

#include <cstdint>
#include <vector>

#include "view/CallCanvas.h"

namespace view {

class FingerprintCanvas : public CallCanvas<FingerprintCanvas> {
public:
    std::uint64_t fingerprint() const { return hash_; }

private:
    friend class CallCanvas<FingerprintCanvas>;
    void Take(const CanvasCall& call);

    void Add(const void* bytes, std::size_t count);
    void Add(std::int64_t value) { Add(&value, sizeof value); }
    void AddPixels(const std::vector<std::uint32_t>& pixels);

    std::uint64_t hash_ = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
};

}  // namespace view
