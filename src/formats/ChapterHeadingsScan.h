#pragma once
// The headings of every chapter of a book, worked out on a thread of their own, so that
// the titles and contents a book without a table of contents takes from its headings never
// keep the window waiting, however many chapters it has. The thread converts through its
// own reader of the book: nothing of the book the window reads is touched.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "formats/ContentToText.h"

namespace formats {

class ChapterHeadingsScan {
public:
    // The headings of one chapter, as the book's own conversion gives them; called on the
    // scan's thread, one chapter after another from 0.
    using HeadingsOf = std::function<std::vector<ContentHeading>(std::uint32_t chapter)>;

    ChapterHeadingsScan() = default;
    ~ChapterHeadingsScan() { Cancel(); }
    ChapterHeadingsScan(const ChapterHeadingsScan&) = delete;
    ChapterHeadingsScan& operator=(const ChapterHeadingsScan&) = delete;

    // Starts the scan of chapters [0, `chapters`); `onReady` runs on its thread once every
    // chapter's headings can be read (never after Cancel has returned). False, with nothing
    // started, when a scan was started before or no thread is to be had.
    bool Start(std::uint32_t chapters, HeadingsOf headingsOf, std::function<void()> onReady);
    // Stops a scan in progress after the chapter it converts, and waits for its thread.
    void Cancel();
    bool Started() const { return started_; }
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // By chapter; only once Ready.
    const std::vector<std::vector<ContentHeading>>& headings() const { return headings_; }

private:
    void Run(std::uint32_t chapters, HeadingsOf headingsOf, std::function<void()> onReady);

    std::vector<std::vector<ContentHeading>> headings_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> ready_{false};
    bool started_ = false;
    std::thread thread_;
};

}  // namespace formats
