// Taking the text out of a 4 MB Pocket Word document (20000 paragraphs of English words,
// accented letters and ideographs, with formatting tokens between them) and out of the
// same text saved as RTF, against glibc iconv converting the same text from UTF-8 to
// UTF-16LE in the same run: work of the same kind, variable-length bytes to UTF-16 units.
// Prints MB/s of input for each and the ratios.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "codec/Decoders.h"
#include "formats/PocketWordLoader.h"
#include "formats/RtfText.h"
#include "support/IconvReference.h"
#include "support/PocketWordWriter.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr int kParagraphs = 20000;
constexpr int kCharactersPerParagraph = 120;

struct Sample {
    std::string document;  // Pocket Word records
    std::string rtf;
    std::string utf8;
    std::size_t units = 0;  // of the text the extractor yields
};

void AppendUtf8(std::string& out, char16_t unit) {
    if (unit < 0x80) {
        out.push_back(static_cast<char>(unit));
    } else if (unit < 0x800) {
        out.push_back(static_cast<char>(0xC0 | unit >> 6));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | unit >> 12));
        out.push_back(static_cast<char>(0x80 | (unit >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    }
}

// One character as the three forms write it.
void AppendCharacter(Sample& s, std::string& tokens, char16_t unit) {
    AppendUtf8(s.utf8, unit);
    if (unit < 0x80) {
        tokens.push_back(static_cast<char>(unit));
        s.rtf.push_back(static_cast<char>(unit));
    } else if (unit < 0x100) {
        tokens += {'\xC1', static_cast<char>(unit)};
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", unit);
        s.rtf += hex;
    } else {
        tokens += {'\xC0', static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        s.rtf += "\\u" + std::to_string(static_cast<int>(unit)) + "?";
    }
}

char16_t RandomCharacter(std::mt19937& random) {
    const unsigned roll = random() % 100;
    if (roll < 15) return u' ';
    if (roll < 75) return static_cast<char16_t>(u'a' + random() % 26);
    if (roll < 80) return static_cast<char16_t>(0xE0 + random() % 28);
    return static_cast<char16_t>(0x4E00 + random() % 0x5000);
}

Sample MakeSample() {
    Sample s;
    std::mt19937 random(2024);
    testing_support::PocketWordWriter writer;
    s.rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}\\uc1 ";
    for (int p = 0; p < kParagraphs; ++p) {
        std::string tokens = "\xE5\x02";
        tokens.push_back('\0');
        for (int c = 0; c < kCharactersPerParagraph; ++c) {
            if (c % 40 == 20) tokens += "\xE9\x01";  // italic on
            AppendCharacter(s, tokens, RandomCharacter(random));
        }
        tokens += {'\xC4', '\0'};
        writer.Paragraph(0x23, tokens);
        s.rtf += "\\par\r\n";
        s.utf8 += "\n";
    }
    s.rtf += "}";
    s.document = writer.Bytes();
    s.units = static_cast<std::size_t>(kParagraphs) * (kCharactersPerParagraph + 1);
    return s;
}

const Sample& TheSample() {
    static const Sample sample = MakeSample();
    return sample;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The storing pass of the loader, into a buffer sized for the text.
template <class Extract>
void RunExtraction(benchmark::State& state, const std::string& input, Extract extract) {
    std::vector<char16_t> units(TheSample().units + 1);
    for (auto _ : state) {
        codec::TextSink sink{units.data(), 0, units.size()};
        formats::UnitSinkOf out(sink);
        extract(Bytes(input), out);
        if (sink.length != TheSample().units) {
            state.SkipWithError("the text is not the one written");
            break;
        }
        benchmark::DoNotOptimize(units.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_PocketWord(benchmark::State& state) {
    RunExtraction(state, TheSample().document, [](auto bytes, formats::UnitSink& out) {
        formats::ExtractPocketWordText(bytes, out);
    });
}
BENCHMARK(BM_PocketWord)->Unit(benchmark::kMillisecond);

void BM_Rtf(benchmark::State& state) {
    RunExtraction(state, TheSample().rtf, [](auto bytes, formats::UnitSink& out) {
        formats::RtfText(bytes, out).Run();
    });
}
BENCHMARK(BM_Rtf)->Unit(benchmark::kMillisecond);

void BM_Iconv(benchmark::State& state) {
    const std::string& text = TheSample().utf8;
    bench::ConvertWithIconv(state, "UTF-8", Bytes(text));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Iconv)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const Sample& s = TheSample();
        const double words = r.Rate("BM_PocketWord") / 1e6, rtf = r.Rate("BM_Rtf") / 1e6;
        const double iconv = r.Rate("BM_Iconv") / 1e6;
        std::printf("\ndocument %.1f MB, RTF %.1f MB, UTF-8 %.1f MB, %zu units of text\n",
                    s.document.size() / 1e6, s.rtf.size() / 1e6, s.utf8.size() / 1e6, s.units);
        std::printf("Pocket Word %7.0f MB/s, iconv %7.0f MB/s: %.2fx\n", words, iconv,
                    iconv > 0 ? words / iconv : 0.0);
        std::printf("RTF         %7.0f MB/s, iconv %7.0f MB/s: %.2fx\n", rtf, iconv,
                    iconv > 0 ? rtf / iconv : 0.0);
        const double wordsSeconds = r.Seconds("BM_PocketWord"), iconvSeconds = r.Seconds("BM_Iconv");
        std::printf("time for the text: Pocket Word %.2f ms, iconv %.2f ms: %.2fx\n",
                    wordsSeconds * 1e3, iconvSeconds * 1e3,
                    iconvSeconds > 0 ? wordsSeconds / iconvSeconds : 0.0);
    });
}
