#include "layout/BackgroundPagination.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "layout/Paginate.h"

namespace layout {

bool BackgroundPagination::Start(std::span<const char16_t> text, TextPatch original,
                                 const PageGeometry& geometry,
                                 const TokenRules& rules, bool smartCR,
                                 std::function<void()> onReady) {
    Cancel();
    result_ = Result{};
    result_.text.reset(new (std::nothrow) char16_t[text.size() + 1]);
    if (!result_.text) return false;
    result_.length = static_cast<std::uint32_t>(text.size());
    geometry_ = geometry;
    rules_ = rules;
    rules_.charWidths = geometry_.charWidths.data();
    rules_.pictures = nullptr;
    original_ = std::move(original);
    cancel_.store(false);
    copied_.store(false);
    ready_.store(false);
    try {
        thread_ = std::thread(&BackgroundPagination::Run, this, text, smartCR, std::move(onReady));
    } catch (const std::system_error&) {  // no thread to be had: the caller lays out at once
        result_ = Result{};
        return false;
    }
    return true;
}

void BackgroundPagination::Run(std::span<const char16_t> text, bool smartCR,
                               std::function<void()> onReady) {
    std::copy(text.begin(), text.end(), result_.text.get());
    result_.text[result_.length] = 0;
    copied_.store(true, std::memory_order_release);
    copied_.notify_all();
    const std::size_t at = std::min<std::size_t>(original_.offset, result_.length);
    const std::size_t kept = std::min(original_.units.size(), result_.length - at);
    std::copy_n(original_.units.begin(), kept, result_.text.get() + at);
    std::span<char16_t> copy{result_.text.get(), result_.length};
    if (!Paginate(result_.table, copy, geometry_, rules_, smartCR, cancel_)) return;
    ready_.store(true, std::memory_order_release);
    if (onReady) onReady();
}

void BackgroundPagination::Cancel() {
    if (!thread_.joinable()) return;
    cancel_.store(true);
    thread_.join();
    ready_.store(false);
    copied_.store(false);
    result_ = Result{};
}

void BackgroundPagination::WaitTextCopied() const {
    if (Pending()) copied_.wait(false, std::memory_order_acquire);
}

std::optional<BackgroundPagination::Result> BackgroundPagination::Take() {
    if (!Ready()) return std::nullopt;
    thread_.join();
    ready_.store(false);
    copied_.store(false);
    return std::move(result_);
}

}  // namespace layout
