#pragma once
// Counting and decoding a large book on several threads. The bytes are cut into runs that
// begin right after an LF byte (in UTF-16, an LF unit): no decoder is inside a character
// there, so each run decodes from a fresh state exactly as the whole does, and the runs'
// units follow each other in the text. Books too small to gain, and Shift-JIS text that
// changes its escape modes, are one run.
//
// The runs also let a part of the book be decoded before the rest: once they are counted,
// the units of any run lie at a known place of the whole text.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "codec/Decoders.h"

namespace codec {

class ParallelDecode {
public:
    // Bytes per run, about: small enough that the run holding a place is decoded in a
    // millisecond, large enough that cutting and handing out runs costs nothing.
    static constexpr std::size_t kRunBytes = 1u << 20;

    // Cuts `bytes` (borrowed: they must outlive the object) into runs of about `runBytes`;
    // counts nothing yet.
    ParallelDecode(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count,
                   std::size_t runBytes = kRunBytes);

    // Counts each run's units, on several threads; false, with nothing counted, when
    // `cancel` was set meanwhile.
    bool Count(const std::atomic<bool>* cancel = nullptr);
    bool Counted() const { return starts_.size() == runs_.size() + 1; }
    // Once counted: each run's units, to be kept for the next open of the same bytes.
    std::vector<std::uint32_t> RunUnits() const;
    // Counts kept from an earlier count of the same bytes, taken instead of counting. False,
    // with nothing taken, when they cannot be these bytes' (another number of runs, a run
    // with more units than bytes). Nothing else about them is checked: the text must not
    // rest on them, so they are forgotten before Decode.
    bool TakeCounts(std::span<const std::uint32_t> units);
    void ForgetCounts() { starts_.clear(); }

    // After Count: CountChars of the whole, and the units before run `run` (Runs() for
    // the whole).
    std::size_t Units() const { return starts_.back(); }
    std::size_t UnitsBefore(std::size_t run) const { return starts_[run]; }
    // After Count: the run that holds unit `offset`; the last for an offset past the end.
    std::size_t RunAt(std::size_t offset) const;

    // How many runs the bytes were cut into (1: decoded on this thread alone).
    std::size_t Runs() const { return runs_.size(); }
    // The bytes of runs `first` .. `last` − 1.
    std::size_t BytesOf(std::size_t first, std::size_t last) const {
        return runs_[last - 1].end - runs_[first].begin;
    }

    // The UTF-8 check of the bytes from `from`, which follows an LF (or is 0), run by run on
    // several threads (each run after an LF starts from a fresh state, as the whole check
    // is there); none when `cancel` was set meanwhile.
    std::optional<Utf8Validator> CheckUtf8From(std::size_t from, const std::atomic<bool>* cancel = nullptr) const;

    // Decodes runs `first` .. `last` − 1 on this thread, adding their units to `out`, with
    // `mapLoneLf` as for the whole file: the same units the whole decoding gives there.
    void DecodeRange(std::size_t first, std::size_t last, bool mapLoneLf, TextSink& out) const;
    // The room Decode needs in `out`: Units() once counted, else one unit a byte.
    std::size_t Room() const { return Counted() ? Units() : count_; }
    // DecodeBytes of the whole, from `state` as it is before a file's first byte; the same
    // units in `out`, which must have Room() more units and one. Runs not yet counted are
    // counted by their decoding: each is decoded at the place of its first byte (a byte
    // gives a unit at most, so runs never meet) and moved down to its place in the text
    // after, so that every byte is decoded once. False, with `out` part-written, when
    // `cancel` was set meanwhile.
    bool Decode(DecoderState& state, TextSink& out, const std::atomic<bool>* cancel = nullptr);

private:
    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    void Split(std::size_t runBytes);
    std::optional<std::size_t> RunEndFrom(std::size_t from) const;
    // The state the whole decoding is in at the start of run `run`.
    DecoderState StateAt(std::size_t run, bool mapLoneLf) const;

    std::uint32_t encoding_;
    const std::uint8_t* bytes_;
    std::size_t count_;
    std::vector<Run> runs_;
    std::vector<std::size_t> starts_;  // units before each run; the last is the total
};

}  // namespace codec
