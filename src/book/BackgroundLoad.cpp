#include "book/BackgroundLoad.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>

#include "formats/TextHeadings.h"
#include "input/UnusedTail.h"
#include "platform/BackgroundThread.h"
#include "platform/ForegroundFirst.h"

namespace book {
namespace {

std::function<void()>& BeforeReading() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void BackgroundLoad::SetBeforeReading(std::function<void()> hook) { BeforeReading() = std::move(hook); }

bool BackgroundLoad::Start(WholeFile& file, codec::ParallelDecode& runs,
                           const PartialVerdict& verdict, std::function<void()> onReady) {
    Cancel();
    result_ = Result{};
    cancel_.store(false);
    ready_.store(false);
    job_.file = std::move(file);
    job_.runs.emplace(std::move(runs));
    job_.verdict = verdict;
    try {
        thread_ = std::thread(&BackgroundLoad::Run, this, std::move(onReady));
    } catch (const std::system_error&) {
        file = std::move(job_.file);
        runs = std::move(*job_.runs);
        job_ = Job{};
        return false;
    }
    return true;
}

void BackgroundLoad::Run(std::function<void()> onReady) {
    platform::LowerThisThreadsPriority();  // and the threads that decode with it
    platform::WaitForForeground(cancel_);
    if (BeforeReading()) BeforeReading()();
    if (!SettleWhole() || !Decode()) return;
    result_.changedOnDisk = job_.file.mapped.Truncated();
    job_ = Job{};  // the file's bytes are no longer needed
    ready_.store(true, std::memory_order_release);
    if (onReady) onReady();
}

// The UTF-8 check over the rest of the file, where the part left it open: valid UTF-8 with a
// multi-byte character is UTF-8, else the text is what the part's detection makes it. Runs
// are cut again for an encoding that changed.
bool BackgroundLoad::SettleWhole() {
    PartialVerdict& verdict = job_.verdict;
    result_.encode = verdict.encode;
    result_.detection = verdict.detection;
    if (!verdict.open) return true;
    const WholeFile& file = job_.file;
    // On the decoding's threads, run by run, so that the check costs a fraction of the
    // decoding and a cancel need not wait for the whole file.
    const std::optional<codec::Utf8Validator> rest = job_.runs->CheckUtf8From(verdict.checkedBytes, &cancel_);
    if (!rest) return false;
    verdict.utf8.Append(*rest);
    const bool utf8 = verdict.utf8.IsUtf8WithMultiByte();
    result_.encode = utf8 ? codec::kUtf8 : verdict.notUtf8Encode;
    result_.detection = utf8 ? codec::Detection{} : verdict.notUtf8Detection;
    if (result_.encode != verdict.encode) job_.runs.emplace(result_.encode, file.data, file.size);
    return !cancel_.load();
}

// Decodes every byte once: the runs not counted to find the reading place are counted by
// their decoding, into room for one unit a byte, whose end is given back after. Where that
// room cannot be had, the runs are counted first and the text gets only the room it needs,
// as the synchronous load gives it.
bool BackgroundLoad::Decode() {
    codec::ParallelDecode& runs = *job_.runs;
    if (!AllocateText(runs.Room() + std::uint64_t{1})) {
        if (!runs.Counted() && !runs.Count(&cancel_)) return false;
        if (!runs.Counted() || !AllocateText(runs.Units() + std::uint64_t{1})) {
            result_.outOfMemory = true;
            return !cancel_.load();
        }
    }
    codec::DecoderState state{};
    state.mapLoneLf = true;
    codec::TextSink sink{result_.text.get(), 0, result_.capacity};
    if (!runs.Decode(state, sink, &cancel_)) return false;
    result_.length = static_cast<std::uint32_t>(sink.length);
    result_.runUnits = runs.RunUnits();
    result_.text[result_.length] = 0;
    input::ReleaseUnusedTail(result_.text.get(), (std::size_t{result_.length} + 1) * sizeof(char16_t),
                             std::size_t{result_.capacity} * sizeof(char16_t));
    const std::u16string_view text(result_.text.get(), result_.length);
    result_.contents = formats::TextContents(formats::FindTextHeadings(text), text);
    return !cancel_.load();
}

bool BackgroundLoad::AllocateText(std::uint64_t capacity) {
    if (capacity > std::numeric_limits<std::uint32_t>::max()) return false;
    result_.text.reset(new (std::nothrow) char16_t[capacity]);
    result_.capacity = result_.text ? static_cast<std::uint32_t>(capacity) : 0;
    return result_.text != nullptr;
}

void BackgroundLoad::Cancel() {
    if (!thread_.joinable()) return;
    cancel_.store(true);
    thread_.join();
    ready_.store(false);
    job_ = Job{};
    result_ = Result{};
}

std::optional<BackgroundLoad::Result> BackgroundLoad::Take() {
    if (!Ready()) return std::nullopt;
    thread_.join();
    ready_.store(false);
    return std::move(result_);
}

}  // namespace book
