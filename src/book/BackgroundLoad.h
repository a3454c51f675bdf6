#pragma once
// The decoding of a large plain text on a thread of its own, so that its reading place can
// be shown before the whole book is decoded. The thread settles the encoding over the whole
// file where a part could not, counts, decodes on several threads and finds the chapter
// headings, and hands back the text as the synchronous load would have left it.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "codec/Decoders.h"
#include "codec/EncodingDetector.h"
#include "codec/ParallelDecode.h"
#include "formats/ChapterBook.h"
#include "input/MappedFile.h"

namespace book {

// The bytes of a large file, mapped or read into `bytes`.
struct WholeFile {
    input::MappedFile mapped;
    std::unique_ptr<std::uint8_t[]> bytes;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// How the encoding was settled on a first part of the file.
struct PartialVerdict {
    std::uint32_t encode = 0;  // settled on the part: the text is decoded with it so far
    codec::Detection detection;
    // The part left open whether the whole is UTF-8 (it is valid so far): the rest decides,
    // checked from `checkedBytes` on by `utf8` as the part left it.
    bool open = false;
    codec::Utf8Validator utf8;
    std::size_t checkedBytes = 0;
    // What the text is decoded with, and found, should the whole not be UTF-8.
    std::uint32_t notUtf8Encode = 0;
    codec::Detection notUtf8Detection;
};

class BackgroundLoad {
public:
    struct Result {
        // `length` units and a final 0, in `capacity` units.
        std::unique_ptr<char16_t[]> text;
        std::uint32_t length = 0;
        std::uint32_t capacity = 0;
        std::vector<formats::ContentsEntry> contents;
        std::vector<std::uint32_t> runUnits;  // the units of each run of the file
        // The Encode settled over the whole file, and what the detector found.
        std::uint32_t encode = 0;
        codec::Detection detection;
        bool outOfMemory = false;  // the text could not be given its room: nothing else is set
        // The file was cut short while it was read: the text is not the book's.
        bool changedOnDisk = false;
    };

    BackgroundLoad() = default;
    ~BackgroundLoad() { Cancel(); }
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;

    // Cancels a load in progress, then decodes `file` (from its mark on), cut into `runs`
    // (counted or not) by the encoding of `verdict`, on a thread. `onReady` runs on that
    // thread once Take has the result (never after Cancel has returned). False, with
    // nothing started and `file` and `runs` kept for the caller, when no thread is to be had.
    bool Start(WholeFile& file, codec::ParallelDecode& runs, const PartialVerdict& verdict,
               std::function<void()> onReady);
    // Stops the load in progress and waits for its thread (the headings of a long book
    // are found in some tens of milliseconds, the rest stops within a run); its result is
    // dropped.
    void Cancel();
    // A load was started and its result not yet taken or dropped.
    bool Pending() const { return thread_.joinable(); }
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // The result of the finished load (Ready), once; nothing while it still runs.
    std::optional<Result> Take();

    // Runs on the load's thread before it reads the rest of the file (tests change the file
    // there); nothing by default.
    static void SetBeforeReading(std::function<void()> hook);

private:
    struct Job {
        WholeFile file;
        std::optional<codec::ParallelDecode> runs;
        PartialVerdict verdict;
    };
    void Run(std::function<void()> onReady);
    bool SettleWhole();
    bool Decode();
    bool AllocateText(std::uint64_t capacity);

    Job job_;
    Result result_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

}  // namespace book
