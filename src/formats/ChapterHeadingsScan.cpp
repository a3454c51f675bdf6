#include "formats/ChapterHeadingsScan.h"

#include <system_error>

#include "platform/BackgroundThread.h"
#include "platform/ForegroundFirst.h"

namespace formats {

bool ChapterHeadingsScan::Start(std::uint32_t chapters, HeadingsOf headingsOf,
                                std::function<void()> onReady) {
    if (started_) return false;
    try {
        thread_ = std::thread(&ChapterHeadingsScan::Run, this, chapters, std::move(headingsOf),
                              std::move(onReady));
    } catch (const std::system_error&) {  // no thread to be had: the book works them out when asked
        return false;
    }
    started_ = true;
    return true;
}

void ChapterHeadingsScan::Cancel() {
    cancel_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
}

void ChapterHeadingsScan::Run(std::uint32_t chapters, HeadingsOf headingsOf,
                              std::function<void()> onReady) {
    platform::LowerThisThreadsPriority();
    platform::WaitForForeground(cancel_);
    headings_.reserve(chapters);
    for (std::uint32_t chapter = 0; chapter < chapters; ++chapter) {
        if (cancel_.load(std::memory_order_relaxed)) return;
        headings_.push_back(headingsOf(chapter));
    }
    ready_.store(true, std::memory_order_release);
    if (onReady) onReady();
}

}  // namespace formats
