#pragma once
// Pagination of a long text on a thread of its own, so that the window goes on answering
// while a book of many megabytes is laid out. The pass works on its own copy of the text and
// hands the table and that copy back together, exactly as the synchronous pass would have
// left them in the text it was given.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "layout/PageGeometry.h"
#include "layout/PageTable.h"
#include "layout/TokenRules.h"

namespace layout {

// Units of the text as they were before the pages laid out ahead rewrote them in place.
struct TextPatch {
    std::uint32_t offset = 0;
    std::vector<char16_t> units;
};

class BackgroundPagination {
public:
    struct Result {
        PageTable table;
        // The text as pagination rewrote it, `length` units and a final 0.
        std::unique_ptr<char16_t[]> text;
        std::uint32_t length = 0;
    };

    BackgroundPagination() = default;
    ~BackgroundPagination() { Cancel(); }
    BackgroundPagination(const BackgroundPagination&) = delete;
    BackgroundPagination& operator=(const BackgroundPagination&) = delete;

    // Cancels a pass in progress, then lays out a copy of `text` with `original` put back
    // into it, with `geometry`, `rules` (for a book without pictures: the catalog is not
    // taken along) and `smartCR`. The thread first copies `text`, which must stay alive
    // and unwritten until TextCopied. `onReady` runs on the thread once the result can be
    // taken (never after Cancel has returned). False, with nothing started, when the copy
    // cannot be allocated.
    bool Start(std::span<const char16_t> text, TextPatch original, const PageGeometry& geometry,
               const TokenRules& rules, bool smartCR, std::function<void()> onReady);
    // Stops the pass in progress and waits for its thread, a few microseconds; its result
    // is dropped.
    void Cancel();
    // A pass was started and its result not yet taken or dropped.
    bool Pending() const { return thread_.joinable(); }
    // The text given to Start is free again: the pass has its copy.
    bool TextCopied() const { return copied_.load(std::memory_order_acquire); }
    // Until TextCopied, while a pass is pending: the copy is the thread's first step and
    // takes a few tens of milliseconds for the longest books.
    void WaitTextCopied() const;
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // The result of the finished pass (Ready), once; nothing while it still runs.
    std::optional<Result> Take();

private:
    void Run(std::span<const char16_t> text, bool smartCR, std::function<void()> onReady);

    PageGeometry geometry_;
    TokenRules rules_;
    TextPatch original_;
    Result result_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> copied_{false};
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

}  // namespace layout
