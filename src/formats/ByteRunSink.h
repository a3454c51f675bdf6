#pragma once
// Where a reader hands on the bytes of a book's text, one run at a time.

#include <cstddef>
#include <cstdint>

namespace formats {

class ByteRunSink {
public:
    // `bytes` is borrowed for the call only.
    virtual void Take(const std::uint8_t* bytes, std::size_t count) = 0;

protected:
    ~ByteRunSink() = default;
};

}  // namespace formats
