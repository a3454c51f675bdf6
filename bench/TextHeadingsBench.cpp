// Finding the chapter headings of a 20 MB Chinese novel in GB, against decoding the same
// book (the 12000-byte block loop of the text loader) in the same run. The finder runs
// over the decoded text, as the loader does, and must cost less than a tenth of it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "codec/Decoders.h"
#include "codec/EncodedText.h"
#include "formats/TextHeadings.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr std::size_t kCharacters = 10'000'000;
constexpr std::size_t kBlock = 12000;
// A chapter of a web novel is some three thousand characters.
constexpr std::size_t kChapterUnits = 3000;

const char16_t* const kNumerals[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十"};

// The generated novel with a heading line every chapter, and some prose lines that
// start like one.
std::u16string Novel() {
    const std::u16string body = codec_fixture::CommonCjkText(kCharacters, 2024);
    std::u16string text;
    text.reserve(body.size() + body.size() / 100);
    for (std::size_t at = 0, chapter = 0; at < body.size(); at += kChapterUnits, ++chapter) {
        text += u"第";
        text += kNumerals[chapter / 10 % 10];
        text += u"十";
        text += kNumerals[chapter % 10];
        text += chapter % 7 == 0 ? u"章的内容很长。\r\n" : u"章 山路\r\n";
        text.append(body, at, std::min(kChapterUnits, body.size() - at));
        text += u"\r\n";
    }
    return text;
}

const std::vector<std::uint8_t>& GbBytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        auto encoded = codec_fixture::Encode(Novel(), codec_fixture::IconvCharset(codec::kGb));
        if (!encoded) {
            std::fprintf(stderr, "text_headings_bench: iconv cannot write the novel in GB\n");
            std::exit(1);
        }
        return std::move(*encoded);
    }();
    return bytes;
}

// The text loader's block loop, calling afterBlock(units so far) after each block; the
// units written.
template <typename AfterBlock>
std::size_t DecodeGb(char16_t* out, std::size_t capacity, AfterBlock afterBlock) {
    const auto& bytes = GbBytes();
    codec::TextSink sink{out, 0, capacity};
    codec::DecoderState state{};
    state.mapLoneLf = true;
    for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
        codec::DecodeBytes(codec::kGb, bytes.data() + at, std::min(kBlock, bytes.size() - at), state, sink);
        afterBlock(sink.length);
    }
    return sink.length;
}

void BM_DecodeGb(benchmark::State& state) {
    std::vector<char16_t> buffer(GbBytes().size() + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeGb(buffer.data(), buffer.size(), [](std::size_t) {}));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GbBytes().size()));
}

// What loading a large text costs before its headings: the count that sizes BookText, then
// the decoding.
void BM_CountAndDecodeGb(benchmark::State& state) {
    std::vector<char16_t> buffer(GbBytes().size() + 1);
    for (auto _ : state) {
        const std::size_t units = codec::CountChars(codec::kGb, GbBytes().data(), GbBytes().size()) + 1;
        benchmark::DoNotOptimize(DecodeGb(buffer.data(), units, [](std::size_t) {}));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GbBytes().size()));
}

// The loader's way: each block looked at for headings right after it is decoded, while it
// is still in the cache. Only the time spent finding is counted (a difference of two
// noisy timings would say little on a shared machine).
void BM_FindHeadingsWhileDecoding(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<char16_t> buffer(GbBytes().size() + 1);
    std::size_t found = 0;
    for (auto _ : state) {
        formats::TextHeadingFinder finder;
        Clock::duration finding{};
        auto timed = [&](auto&& work) {
            const auto start = Clock::now();
            work();
            finding += Clock::now() - start;
        };
        const std::size_t length = DecodeGb(buffer.data(), buffer.size(), [&](std::size_t units) {
            timed([&] { finder.Feed(buffer.data(), units); });
        });
        timed([&] { found = finder.Finish(buffer.data(), length).size(); });
        state.SetIterationTime(std::chrono::duration<double>(finding).count());
    }
    state.counters["headings"] = static_cast<double>(found);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GbBytes().size()));
}

// The finder alone over the whole decoded book, out of the cache.
void BM_FindTextHeadings(benchmark::State& state) {
    static const std::u16string text = [] {
        std::u16string decoded(GbBytes().size() + 1, u'\0');
        decoded.resize(DecodeGb(decoded.data(), decoded.size(), [](std::size_t) {}));
        return decoded;
    }();
    for (auto _ : state) {
        auto headings = formats::FindTextHeadings(text);
        benchmark::DoNotOptimize(headings.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * GbBytes().size()));
}

BENCHMARK(BM_DecodeGb)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CountAndDecodeGb)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FindHeadingsWhileDecoding)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FindTextHeadings)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& figures) {
        const double decode = figures.Seconds("BM_DecodeGb") * 1e3;
        const double load = figures.Seconds("BM_CountAndDecodeGb") * 1e3;
        const double finding = figures.Seconds("BM_FindHeadingsWhileDecoding") * 1e3;
        const double alone = figures.Seconds("BM_FindTextHeadings") * 1e3;
        auto ratio = [](double part, double whole) { return whole > 0 ? part / whole : 0.0; };
        std::printf("\n%.1f MB in GB: decoding %.2f ms, counting and decoding as the loader does %.2f ms; "
                    "finding the headings block by block as they are decoded %.2f ms (%.3f of decoding, "
                    "%.3f of counting and decoding; target < 0.1); the finder alone over the decoded book, "
                    "out of the cache, %.2f ms\n",
                    GbBytes().size() / 1e6, decode, load, finding, ratio(finding, decode), ratio(finding, load),
                    alone);
    });
}
