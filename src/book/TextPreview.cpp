// CBookDoc's large plain texts, shown before they are decoded: the encoding is settled on
// the file's first run, the runs around the reading place are decoded into room for the
// whole text, and a thread decodes the whole.

#include <algorithm>
#include <cstring>

#include "book/CBookDoc.h"
#include "codec/EncodingProbe.h"
#include "layout/PageLayout.h"
#include "layout/Paginate.h"
#include "platform/PhaseTimer.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"

namespace book {
namespace {

constexpr std::uint8_t kLf = 0x0A;

}  // namespace

// The first run of the file (up to an LF past a run's length) settles the encoding as the
// whole would, unless it leaves UTF-8 open: then the thread checks the rest.
PartialVerdict CBookDoc::SettleOnPart(const WholeFile& file, bool decide, std::uint32_t encode) {
    PartialVerdict verdict;
    verdict.encode = encode;
    if (!decide) return verdict;
    const std::size_t nominal = std::min(file.size, codec::ParallelDecode::kRunBytes);
    const void* lf = std::memchr(file.data + nominal, kLf, file.size - nominal);
    const std::size_t part =
        lf ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(lf) - file.data) + 1 : file.size;
    codec::EncodingProbe probe(detectEncoding);
    probe.Feed(file.data, part);
    verdict.encode = probe.Settle(encode);
    verdict.detection = probe.detection();
    verdict.checkedBytes = part;
    verdict.open = part < file.size && probe.utf8().ValidSoFar();
    if (verdict.open) {
        verdict.utf8 = probe.utf8();
        verdict.notUtf8Encode = probe.SettleNotUtf8(encode);
        verdict.notUtf8Detection = probe.detection();
    }
    return verdict;
}

bool CBookDoc::StartPreview(std::uint64_t size, Mark mark, std::uint32_t& encode) {
    if (!loadNotifier || size < kLoadAheadBytes) return false;
    platform::PhaseTimer timer("preview");
    const std::uint64_t start = mark == Mark::kUtf8 ? 3 : mark == Mark::kUtf16Le ? 2 : 0;
    WholeFile file;
    if (!file.mapped.Map(handle, start, static_cast<std::size_t>(size - start))) return false;
    file.data = file.mapped.data();
    file.size = file.mapped.size();
    const PartialVerdict verdict = SettleOnPart(file, mark == Mark::kNone, encode);
    codec::ParallelDecode runs(verdict.encode, file.data, file.size);
    loadingStamp_ = platform::FileStamp::OfOpen(handle);
    const bool kept = TakeKeptRuns(runs, verdict.encode);
    const bool shown = runs.Runs() >= 3 && DecodePreview(runs);
    if (kept) runs.ForgetCounts();  // the text is counted anew: the file may not be as kept
    if (!shown || !loading_.Start(file, runs, verdict, loadNotifier)) {
        preview_ = {};
        return false;
    }
    encode = verdict.encode;
    detection = verdict.detection;
    return true;
}

// The counts kept for a book reopened at a saved place, when they fit its file as it is.
bool CBookDoc::TakeKeptRuns(codec::ParallelDecode& runs, std::uint32_t encode) {
    return previewPlace > 0 && keptRuns.Fit(loadingStamp_, encode) && runs.TakeCounts(keptRuns.units);
}

// The run holding previewPlace and the ones either side of it, or the first two runs for a
// book read from its start (they need no count), decoded at their place in the whole text.
bool CBookDoc::DecodePreview(codec::ParallelDecode& runs) {
    const std::size_t count = runs.Runs();
    std::size_t first = 0;
    std::size_t last = 2;
    std::size_t at = 0;
    std::size_t room = runs.BytesOf(0, last) + 1;  // a byte gives a unit at most
    if (previewPlace > 0) {
        runs.Count();
        const std::size_t run = runs.RunAt(previewPlace);
        first = run > 0 ? run - 1 : 0;
        last = std::min(run + 2, count);
        at = runs.UnitsBefore(first);
        room = runs.Units() + 1;  // as long as the whole text: a place in it has its percent
    }
    if (room > input::kMaxBookBytes || !preview_.Reserve(room)) return false;
    const std::span<char16_t> units = preview_.units();
    codec::TextSink sink{units.data() + at, 0, room - at};
    runs.DecodeRange(first, last, true, sink);
    const std::uint32_t decoded = static_cast<std::uint32_t>(at + sink.length);
    previewWhole_ = runs.Counted();
    previewLength_ = previewWhole_ ? static_cast<std::uint32_t>(runs.Units()) : decoded;
    previewFrom_ = 0;
    if (first > 0) {
        const std::size_t next = runs.UnitsBefore(first + 1);
        if (!layout::PassLooksBackWithin(units, at, next)) return false;
        previewFrom_ = static_cast<std::uint32_t>(next);
    }
    const std::uint32_t reach = static_cast<std::uint32_t>(layout::PageLayout::kAheadUnits);
    previewTo_ = last == count ? decoded : decoded - std::min(decoded, reach);
    return PreviewHolds(std::min(previewPlace, previewLength_));
}

CBookDoc::LoadTaken CBookDoc::TakeLoadedText(std::uint32_t& encode) {
    std::optional<BackgroundLoad::Result> loaded = loading_.Take();
    if (!loaded) return LoadTaken::kNotReady;
    if (loaded->changedOnDisk) {
        // The part stays on screen until the book is opened again as it is now.
        changedOnDisk = true;
        return LoadTaken::kChangedOnDisk;
    }
    preview_ = {};
    previewLength_ = 0;
    if (loaded->outOfMemory) {
        resources::ShowMessage(resources::kStrNotEnoughMemory, platform::MessageIcon::None);
        return LoadTaken::kOutOfMemory;
    }
    textRuns = KeptRuns::Of(loadingStamp_, loaded->encode, std::move(loaded->runUnits));
    BookText = std::move(loaded->text);
    textLength = loaded->length;
    textCapacity = loaded->capacity;
    textContents = std::move(loaded->contents);
    detection = loaded->detection;
    encode = loaded->encode;
    return LoadTaken::kTaken;
}

void CBookDoc::CancelLoading() {
    loading_.Cancel();
    preview_ = {};
    previewLength_ = 0;
}

}  // namespace book
