#pragma once
// Every chapter of a book converted once on a thread of its own, ahead of what needs the
// whole book: the headings a book without a table of contents takes its titles and
// contents from, and the chapters' texts a search goes through, kept up to a bound. So the
// window never waits on them, however many chapters the book has. The thread converts
// through its own reader of the book: nothing of the book the window reads is touched.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "formats/ContentToText.h"

namespace formats {

struct ScannedChapter {
    std::vector<ContentHeading> headings;
    std::u16string text;  // what ChapterText gives, while kept
    bool kept = false;
};

class ChapterScan {
public:
    // Fills in the headings and text of one chapter, as the book's own conversion gives
    // them; called on the scan's thread, one chapter after another from 0.
    using Convert = std::function<void(std::uint32_t chapter, ScannedChapter& into)>;

    ChapterScan() = default;
    ~ChapterScan() { Cancel(); }
    ChapterScan(const ChapterScan&) = delete;
    ChapterScan& operator=(const ChapterScan&) = delete;

    // Starts the scan of chapters [0, `chapters`), keeping the texts of the first ones
    // while they come to at most `keptUnits` units in all; past that it goes on only when
    // `headings` are wanted. `onReady` runs on its thread at the end (never after Cancel has returned).
    // False, with nothing started, when a scan was started before or no thread is to be had.
    bool Start(std::uint32_t chapters, std::size_t keptUnits, bool headings, Convert convert,
               std::function<void()> onReady);
    // Stops a scan in progress after the chapter it converts, and waits for its thread.
    void Cancel();
    bool Started() const { return started_; }
    bool WantsHeadings() const { return headings_; }
    // Every chapter wanted is scanned.
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // By chapter; only once Ready, and only when headings were wanted.
    const std::vector<ContentHeading>& HeadingsOf(std::uint32_t chapter) const {
        return chapters_[chapter].headings;
    }
    // The text of `chapter` once scanned and kept; null before, or when past the bound.
    const std::u16string* KeptText(std::uint32_t chapter) const;

private:
    void Run(std::size_t keptUnits, Convert convert, std::function<void()> onReady);

    // Sized at Start: the thread writes chapter k, then makes `scanned_` k + 1.
    std::vector<ScannedChapter> chapters_;
    std::atomic<std::uint32_t> scanned_{0};
    std::atomic<bool> cancel_{false};
    std::atomic<bool> ready_{false};
    bool started_ = false;
    bool headings_ = false;
    std::thread thread_;
};

}  // namespace formats
