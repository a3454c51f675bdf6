#pragma once
// Pagination of a long text on a thread of its own, so that the window goes on answering
// while a book of many megabytes is laid out. The pass reads the text as the synchronous
// pass does and hands the table back, with the line ends it joined; while it runs the
// window lays out the pages around the reading place over the same text, which neither
// pass writes.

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

    // Cancels a pass in progress, then lays out `text` with `geometry`, `rules` (for a book
    // without pictures: the catalog is not taken along) and `smartCR`. Until the table is
    // taken or the pass cancelled, `text` must stay alive and unchanged; cancel before it
    // is replaced or freed. `onReady` runs on the thread once the table can be taken
    // (never after Cancel has returned). False, with nothing started, when no thread is to
    // be had.
    bool Start(std::span<const char16_t> text, const PageGeometry& geometry, const TokenRules& rules,
               bool smartCR, std::function<void()> onReady);
    // Stops the pass in progress and waits for its thread, a few microseconds; its table
    // is dropped.
    void Cancel();
    // A pass was started and its table not yet taken or dropped.
    bool Pending() const { return thread_.joinable(); }
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // The table of the finished pass (Ready), with the line ends it joined, once; nothing
    // while it still runs.
    std::optional<PageTable> Take();

private:
    void Run(std::span<const char16_t> text, bool smartCR, std::function<void()> onReady);

    PageGeometry geometry_;
    TokenRules rules_;
    PageTable table_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

}  // namespace layout
