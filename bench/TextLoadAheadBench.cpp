// A long Chinese text as the reader loads it for its window: the part around the place
// shown at once and the whole decoded on threads, until the whole text can be taken. The
// UTF-8 twin of a GB book is timed against the GB original in the same run: UTF-8 must be
// told from the other encodings over the whole file, which GB is not.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "book/CBookDoc.h"
#include "codec/Decoders.h"
#include "codec/EncodedText.h"
#include "support/ReferenceRatio.h"

namespace {

// About 128 MB as UTF-8.
constexpr std::size_t kUnits = 43u << 20;

std::string WriteBook(const char* charset, const char* name) {
    static const std::u16string text = codec_fixture::CommonCjkText(kUnits, 40);
    static const std::string folder = [] {
        std::string made = "/tmp/quirel-load-ahead-bench-XXXXXX";
        if (!mkdtemp(made.data())) std::abort();
        return made;
    }();
    const std::string path = folder + "/" + name;
    const auto bytes = codec_fixture::Encode(text, charset);
    std::FILE* out = bytes ? std::fopen(path.c_str(), "wb") : nullptr;
    if (!out || std::fwrite(bytes->data(), 1, bytes->size(), out) != bytes->size()) std::abort();
    std::fclose(out);
    return path;
}

void LoadWhole(benchmark::State& state, const std::string& path, std::uint32_t encode) {
    for (auto _ : state) {
        auto doc = std::make_unique<book::CBookDoc>();
        doc->loadNotifier = [] {};
        if (!doc->LoadDocument(path, encode)) std::abort();
        while (!doc->LoadReady()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::uint32_t taken = encode;
        if (doc->TakeLoadedText(taken) != book::CBookDoc::LoadTaken::kTaken) std::abort();
        benchmark::DoNotOptimize(doc->textLength);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_LoadAheadGb(benchmark::State& state) {
    static const std::string path = WriteBook("GB2312", "novel-gb.txt");
    LoadWhole(state, path, codec::kGb);
}
BENCHMARK(BM_LoadAheadGb)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadAheadUtf8(benchmark::State& state) {
    static const std::string path = WriteBook("UTF-8", "novel-utf8.txt");
    LoadWhole(state, path, codec::kGb);  // the Encode in force; the bytes say UTF-8
}
BENCHMARK(BM_LoadAheadUtf8)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double gb = r.Seconds("BM_LoadAheadGb") * 1e3;
        const double utf8 = r.Seconds("BM_LoadAheadUtf8") * 1e3;
        if (gb <= 0) return;
        std::printf("\nwhole text, GB original (reference): %8.1f ms\n"
                    "whole text, UTF-8 twin:               %8.1f ms  %.2fx (target 1.1x)\n",
                    gb, utf8, utf8 / gb);
    });
}
