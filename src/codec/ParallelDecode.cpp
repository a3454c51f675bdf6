#include "codec/ParallelDecode.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

#include "codec/DecodeAny.h"

namespace codec {
namespace {

// Below this a book decodes in a few milliseconds on one thread.
constexpr std::size_t kParallelBytes = 4u << 20;
constexpr unsigned kMostThreads = 4;

constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kEscape = 0x1B;

// Runs `work(index)` for indexes 0 .. count − 1, the first on this thread; false when no
// thread could be had, after the ones started have ended.
template <class Work>
bool ForEach(std::size_t count, Work work) {
    std::vector<std::thread> threads;
    bool started = true;
    try {
        for (std::size_t i = 1; i < count; ++i) threads.emplace_back(work, i);
    } catch (const std::system_error&) {
        started = false;
    }
    if (started) work(0);
    for (std::thread& t : threads) t.join();
    return started;
}

// Escapes switch the process-wide Shift-JIS modes midway, and the modes in force decide
// what follows.
bool ModesMayChange(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count) {
    if (encoding != kShiftJis) return false;
    return std::memchr(bytes, kEscape, count) || ShiftJisModes().twoByte || ShiftJisModes().roman;
}

}  // namespace

ParallelDecode::ParallelDecode(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count)
    : encoding_(encoding), bytes_(bytes), count_(count) {
    Split();
    std::vector<std::size_t> units(runs_.size());
    auto countRun = [&](std::size_t i) {
        units[i] = CountChars(encoding_, bytes_ + runs_[i].begin, runs_[i].end - runs_[i].begin);
    };
    if (!ForEach(runs_.size(), countRun)) {
        runs_.assign(1, Run{0, count_});
        units.assign(1, CountChars(encoding_, bytes_, count_));
    }
    starts_.assign(1, 0);
    for (std::size_t u : units) starts_.push_back(starts_.back() + u);
}

// Runs of about equal length, each after the first beginning after an LF.
void ParallelDecode::Split() {
    const unsigned threads = std::min(kMostThreads, std::thread::hardware_concurrency());
    std::size_t begin = 0;
    if (count_ >= kParallelBytes && threads > 1 && encoding_ != kUtf16 &&
        !ModesMayChange(encoding_, bytes_, count_)) {
        for (unsigned part = 1; part < threads; ++part) {
            const std::size_t nominal = std::max(begin, count_ / threads * part);
            const void* lf = std::memchr(bytes_ + nominal, kLf, count_ - nominal);
            if (!lf) break;
            const std::size_t end =
                static_cast<std::size_t>(static_cast<const std::uint8_t*>(lf) - bytes_) + 1;
            runs_.push_back({begin, end});
            begin = end;
        }
    }
    runs_.push_back({begin, count_});
}

void ParallelDecode::Decode(DecoderState& state, TextSink& out) const {
    if (runs_.size() == 1 || out.length + Units() >= out.capacity)
        return DecodeBytes(encoding_, bytes_, count_, state, out);
    std::vector<DecoderState> states(runs_.size(), state);
    auto decodeRun = [&](std::size_t i) {
        const Run& run = runs_[i];
        if (run.begin > 0) {
            // Between characters, after the LF.
            states[i] = DecoderState{};
            states[i].mapLoneLf = state.mapLoneLf;
            states[i].previous = bytes_[run.begin - 1];
        }
        JisModes modes = ShiftJisModes();
        TextSink sink{out.data + out.length + starts_[i], 0, starts_[i + 1] - starts_[i] + 1};
        DecodeAny(encoding_, bytes_ + run.begin, run.end - run.begin, states[i], modes, sink);
    };
    if (!ForEach(runs_.size(), decodeRun)) return DecodeBytes(encoding_, bytes_, count_, state, out);
    state = states.back();
    out.length += Units();
}

}  // namespace codec
