#include "formats/ChapterScan.h"

#include <system_error>

#include "platform/BackgroundThread.h"
#include "platform/ForegroundFirst.h"

namespace formats {

bool ChapterScan::Start(std::uint32_t chapters, std::size_t keptUnits, bool headings, Convert convert,
                        std::function<void()> onReady) {
    if (started_) return false;
    chapters_.resize(chapters);
    headings_ = headings;
    try {
        thread_ = std::thread(&ChapterScan::Run, this, keptUnits, std::move(convert), std::move(onReady));
    } catch (const std::system_error&) {  // no thread to be had: the book works it out when asked
        chapters_.clear();
        return false;
    }
    started_ = true;
    return true;
}

void ChapterScan::Cancel() {
    cancel_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
}

const std::u16string* ChapterScan::KeptText(std::uint32_t chapter) const {
    if (chapter >= scanned_.load(std::memory_order_acquire) || !chapters_[chapter].kept) return nullptr;
    return &chapters_[chapter].text;
}

void ChapterScan::Run(std::size_t keptUnits, Convert convert, std::function<void()> onReady) {
    platform::LowerThisThreadsPriority();
    platform::WaitForForeground(cancel_);
    // The chapters kept are the first ones, up to the first that would pass the bound.
    std::size_t kept = 0;
    bool full = false;
    for (std::uint32_t chapter = 0; chapter < chapters_.size(); ++chapter) {
        if (cancel_.load(std::memory_order_relaxed)) return;
        if (full && !headings_) break;
        ScannedChapter& scanned = chapters_[chapter];
        convert(chapter, scanned);
        full = full || kept + scanned.text.size() > keptUnits;
        scanned.kept = !full;
        if (scanned.kept) kept += scanned.text.size();
        else std::u16string().swap(scanned.text);
        scanned_.store(chapter + 1, std::memory_order_release);
    }
    ready_.store(true, std::memory_order_release);
    if (onReady) onReady();
}

}  // namespace formats
