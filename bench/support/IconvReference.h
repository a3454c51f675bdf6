#pragma once
// The reference most decoding benchmarks are measured against: glibc iconv converting the
// same bytes from `charset` to UTF-16LE, once an iteration, into a buffer large enough.

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdint>
#include <span>
#include <vector>

namespace bench {

inline void ConvertWithIconv(benchmark::State& state, const char* charset,
                             std::span<const std::uint8_t> bytes) {
    iconv_t converter = iconv_open("UTF-16LE", charset);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        state.SkipWithError("iconv_open failed");
        return;
    }
    std::vector<char> buffer(bytes.size() * 2 + 16);
    for (auto _ : state) {
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        char* in = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data()));
        std::size_t inLeft = bytes.size();
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            state.SkipWithError("iconv failed");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    iconv_close(converter);
}

}  // namespace bench
