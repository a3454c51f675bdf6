#include "codec/ParallelDecode.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

#include "codec/DecodeAny.h"

namespace codec {
namespace {

// Below this a book decodes in a few milliseconds on one thread.
constexpr std::size_t kParallelBytes = 4u << 20;
constexpr unsigned kMostThreads = 16;

constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kEscape = 0x1B;

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

// Runs `work(run)` for runs 0 .. count − 1, handed out in order to this thread and up to
// kMostThreads − 1 more (fewer when no more can be had); stops handing out once `cancel`
// is set, and then returns false.
template <class Work>
bool ForEachRun(std::size_t count, const std::atomic<bool>* cancel, Work work) {
    std::atomic<std::size_t> next{0};
    auto take = [&] {
        for (std::size_t run; !Cancelled(cancel) && (run = next.fetch_add(1)) < count;) work(run);
    };
    const unsigned threads = std::max(1u, std::min(kMostThreads, std::thread::hardware_concurrency()));
    const std::size_t helpers = std::min<std::size_t>(threads - 1, count > 0 ? count - 1 : 0);
    std::vector<std::thread> started;
    try {
        for (std::size_t i = 0; i < helpers; ++i) started.emplace_back(take);
    } catch (const std::system_error&) {
        // The threads there are do the work.
    }
    take();
    for (std::thread& t : started) t.join();
    return !Cancelled(cancel);
}

// Escapes switch the process-wide Shift-JIS modes midway, and the modes in force decide
// what follows.
bool ModesMayChange(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count) {
    if (encoding != kShiftJis) return false;
    return std::memchr(bytes, kEscape, count) || ShiftJisModes().twoByte || ShiftJisModes().roman;
}

}  // namespace

ParallelDecode::ParallelDecode(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count,
                               std::size_t runBytes)
    : encoding_(encoding), bytes_(bytes), count_(count) {
    Split(std::max<std::size_t>(runBytes, 1));
}

// Where the run that may end at `from` or after does end: right after the next LF (a
// UTF-16 LF unit: its two bytes at an even place); none when no LF follows.
std::optional<std::size_t> ParallelDecode::RunEndFrom(std::size_t from) const {
    for (std::size_t at = from; at < count_;) {
        const void* lf = std::memchr(bytes_ + at, kLf, count_ - at);
        if (!lf) return std::nullopt;
        const std::size_t found = static_cast<std::size_t>(static_cast<const std::uint8_t*>(lf) - bytes_);
        if (encoding_ != kUtf16) return found + 1;
        if (found % 2 == 0 && found + 1 < count_ && bytes_[found + 1] == 0) return found + 2;
        at = found + 1;
    }
    return std::nullopt;
}

// Runs of about `runBytes`, each after the first beginning after an LF.
void ParallelDecode::Split(std::size_t runBytes) {
    std::size_t begin = 0;
    if (count_ >= kParallelBytes && !ModesMayChange(encoding_, bytes_, count_)) {
        while (count_ - begin > runBytes) {
            const std::optional<std::size_t> end = RunEndFrom(begin + runBytes);
            if (!end || *end == count_) break;
            runs_.push_back({begin, *end});
            begin = *end;
        }
    }
    runs_.push_back({begin, count_});
}

bool ParallelDecode::Count(const std::atomic<bool>* cancel) {
    if (Counted()) return true;
    std::vector<std::size_t> units(runs_.size());
    auto countRun = [&](std::size_t i) {
        units[i] = CountChars(encoding_, bytes_ + runs_[i].begin, runs_[i].end - runs_[i].begin);
    };
    if (!ForEachRun(runs_.size(), cancel, countRun)) return false;
    starts_.assign(1, 0);
    for (std::size_t u : units) starts_.push_back(starts_.back() + u);
    return true;
}

std::optional<Utf8Validator> ParallelDecode::CheckUtf8From(std::size_t from,
                                                          const std::atomic<bool>* cancel) const {
    std::vector<Utf8Validator> checks(runs_.size());
    auto checkRun = [&](std::size_t i) {
        const std::size_t begin = std::max(runs_[i].begin, from);
        if (begin < runs_[i].end) checks[i].Feed(bytes_ + begin, runs_[i].end - begin);
    };
    if (!ForEachRun(runs_.size(), cancel, checkRun)) return std::nullopt;
    Utf8Validator whole;
    for (const Utf8Validator& check : checks) whole.Append(check);
    return whole;
}

std::vector<std::uint32_t> ParallelDecode::RunUnits() const {
    std::vector<std::uint32_t> units;
    if (!Counted()) return units;
    for (std::size_t i = 0; i < runs_.size(); ++i)
        units.push_back(static_cast<std::uint32_t>(starts_[i + 1] - starts_[i]));
    return units;
}

bool ParallelDecode::TakeCounts(std::span<const std::uint32_t> units) {
    if (units.size() != runs_.size()) return false;
    for (std::size_t i = 0; i < runs_.size(); ++i)
        if (units[i] > runs_[i].end - runs_[i].begin) return false;
    starts_.assign(1, 0);
    for (std::uint32_t u : units) starts_.push_back(starts_.back() + u);
    return true;
}

std::size_t ParallelDecode::RunAt(std::size_t offset) const {
    // The first run that starts after `offset`, less one.
    const auto after = std::upper_bound(starts_.begin(), starts_.end() - 1, offset);
    return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

DecoderState ParallelDecode::StateAt(std::size_t run, bool mapLoneLf) const {
    DecoderState state{};
    state.mapLoneLf = mapLoneLf;
    if (runs_[run].begin > 0) state.previous = kLf;  // the byte or unit before the run
    return state;
}

void ParallelDecode::DecodeRange(std::size_t first, std::size_t last, bool mapLoneLf,
                                 TextSink& out) const {
    DecoderState state = StateAt(first, mapLoneLf);
    JisModes modes = ShiftJisModes();
    DecodeAny(encoding_, bytes_ + runs_[first].begin, BytesOf(first, last), state, modes, out);
}

bool ParallelDecode::Decode(DecoderState& state, TextSink& out, const std::atomic<bool>* cancel) {
    if (runs_.size() == 1) {
        const std::size_t before = out.length;
        DecodeBytes(encoding_, bytes_, count_, state, out);
        if (!Counted()) starts_ = {0, out.length - before};
        return true;
    }
    // Room for one unit a byte lacking, the runs are counted for the room they need.
    if (out.length + Room() >= out.capacity && !Count(cancel)) return false;
    if (out.length + Room() >= out.capacity) {
        DecodeBytes(encoding_, bytes_, count_, state, out);
        return true;
    }
    const bool counted = Counted();
    std::vector<std::size_t> units(runs_.size());
    DecoderState lastState;  // written by the thread that decodes the last run
    auto decodeRun = [&](std::size_t i) {
        const Run& run = runs_[i];
        // Between characters, after the LF; the first run from the state given.
        DecoderState runState = i == 0 ? state : StateAt(i, state.mapLoneLf);
        JisModes modes = ShiftJisModes();
        const std::size_t at = counted ? starts_[i] : run.begin;
        const std::size_t room = counted ? starts_[i + 1] - starts_[i] : run.end - run.begin;
        TextSink sink{out.data + out.length + at, 0, room + 1};
        DecodeAny(encoding_, bytes_ + run.begin, run.end - run.begin, runState, modes, sink);
        units[i] = sink.length;
        if (i + 1 == runs_.size()) lastState = runState;
    };
    if (!ForEachRun(runs_.size(), cancel, decodeRun)) return false;
    if (!counted) {
        starts_.assign(1, 0);
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            // Down, never onto a later run's units: those start at its first byte.
            char16_t* text = out.data + out.length;
            std::memmove(text + starts_.back(), text + runs_[i].begin, units[i] * sizeof(char16_t));
            starts_.push_back(starts_.back() + units[i]);
        }
    }
    state = lastState;
    out.length += Units();
    return true;
}

}  // namespace codec
