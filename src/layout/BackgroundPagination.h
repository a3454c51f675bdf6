#pragma once
// Pagination of a long text on a thread of its own, so that the window goes on answering
// while a book of many megabytes is laid out. The pass paginates the text in place, as the
// synchronous pass does, and hands the table back; while it runs the text is the thread's
// alone, and the window shows its pages from a copy of the part around the reading place.

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <thread>

#include "layout/PageGeometry.h"
#include "layout/PageTable.h"
#include "layout/TokenRules.h"

namespace layout {

class BackgroundPagination {
public:
    BackgroundPagination() = default;
    ~BackgroundPagination() { Cancel(); }
    BackgroundPagination(const BackgroundPagination&) = delete;
    BackgroundPagination& operator=(const BackgroundPagination&) = delete;

    // Cancels a pass in progress, then lays out `text` in place with `geometry`, `rules`
    // (for a book without pictures: the catalog is not taken along) and `smartCR`. Until
    // the table is taken or the pass cancelled, nothing else may read or write `text`.
    // `onReady` runs on the thread once the table can be taken (never after Cancel has
    // returned). False, with nothing started, when no thread is to be had.
    bool Start(std::span<char16_t> text, const PageGeometry& geometry, const TokenRules& rules,
               bool smartCR, std::function<void()> onReady);
    // Stops the pass in progress and waits for its thread, a few microseconds; its table
    // is dropped, and the text is left with the rewrites of the part it had laid out (as
    // a pass over the whole would have left that part).
    void Cancel();
    // A pass was started and its table not yet taken or dropped.
    bool Pending() const { return thread_.joinable(); }
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // The table of the finished pass (Ready), once; nothing while it still runs.
    std::optional<PageTable> Take();

private:
    void Run(std::span<char16_t> text, bool smartCR, std::function<void()> onReady);

    PageGeometry geometry_;
    TokenRules rules_;
    PageTable table_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

}  // namespace layout
