#include "layout/BackgroundPagination.h"

#include <system_error>
#include <utility>

#include "layout/Paginate.h"
#include "platform/BackgroundThread.h"
#include "platform/ForegroundFirst.h"

namespace layout {

bool BackgroundPagination::Start(std::span<const char16_t> text, const PageGeometry& geometry,
                                 const TokenRules& rules, bool smartCR,
                                 std::function<void()> onReady) {
    Cancel();
    table_ = PageTable{};
    geometry_ = geometry;
    rules_ = rules;
    rules_.charWidths = geometry_.charWidths.data();
    rules_.pictures = nullptr;
    cancel_.store(false);
    ready_.store(false);
    try {
        thread_ = std::thread(&BackgroundPagination::Run, this, text, smartCR, std::move(onReady));
    } catch (const std::system_error&) {  // no thread to be had: the caller lays out at once
        return false;
    }
    return true;
}

void BackgroundPagination::Run(std::span<const char16_t> text, bool smartCR, std::function<void()> onReady) {
    platform::LowerThisThreadsPriority();
    platform::WaitForForeground(cancel_);
    if (!Paginate(table_, text, geometry_, rules_, smartCR, cancel_)) return;
    ready_.store(true, std::memory_order_release);
    if (onReady) onReady();
}

void BackgroundPagination::Cancel() {
    if (!thread_.joinable()) return;
    cancel_.store(true);
    thread_.join();
    ready_.store(false);
    table_ = PageTable{};
}

std::optional<PageTable> BackgroundPagination::Take() {
    if (!Ready()) return std::nullopt;
    // The thread may still be inside onReady here and the join waits for it, so onReady must not
    // call Take itself.
    thread_.join();
    ready_.store(false);
    return std::move(table_);
}

}  // namespace layout
