#pragma once
// Counting and decoding a large book on several threads. The bytes are cut into runs that
// begin right after an LF byte: no decoder is inside a character there, so each run
// decodes from a fresh state exactly as the whole does, and the runs' units follow each
// other in the text. Books too small to gain, and Shift-JIS text that changes its escape
// modes, are one run.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "codec/Decoders.h"

namespace codec {

class ParallelDecode {
public:
    // Cuts `bytes` (borrowed: they must outlive the object) and counts each run's units.
    ParallelDecode(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count);

    // CountChars of the whole.
    std::size_t Units() const { return starts_.back(); }
    // How many runs the bytes were cut into (1: decoded on this thread alone).
    std::size_t Runs() const { return runs_.size(); }
    // DecodeBytes of the whole, from `state` as it is before a file's first byte; the same
    // units in `out`, which must have room for Units() more.
    void Decode(DecoderState& state, TextSink& out) const;

private:
    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    void Split();

    std::uint32_t encoding_;
    const std::uint8_t* bytes_;
    std::size_t count_;
    std::vector<Run> runs_;
    std::vector<std::size_t> starts_;  // units before each run; the last is the total
};

}  // namespace codec
