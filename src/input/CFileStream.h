#pragma once
// A thin stream over one open file, shared by the book document and the record file.
// Positions and lengths are 64-bit so that no value from the system is ever cut short;
// kBadPosition stands for every failure.

#include <cstddef>
#include <cstdint>
#include <string>

namespace input {

// Open modes: access in bits 0-1, sharing in bits 4-6 (accepted, no effect here),
// bit 7 non-inheritable, bit 12 create, bit 13 with bit 12 keep an existing file's
// contents; bit 15 has no effect.
enum OpenMode : std::uint32_t {
    kAccessRead = 0x0,
    kAccessWrite = 0x1,
    kAccessReadWrite = 0x2,
    kAccessNone = 0x3,
    kShareRead = 0x20,
    kShareWrite = 0x30,
    kShareReadWrite = 0x40,
    kNoInherit = 0x80,
    kCreate = 0x1000,
    kOpenAlways = 0x2000,
    kModeFlag = 0x8000,
};

inline constexpr std::uint32_t kBookOpenMode = 0x8020;

enum SeekOrigin : int { kFromBegin = 0, kFromCurrent = 1, kFromEnd = 2 };

inline constexpr std::uint64_t kBadPosition = UINT64_MAX;

class CFileStream {
public:
    static constexpr int kInvalidHandle = -1;

    CFileStream() = default;
    virtual ~CFileStream();
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    virtual std::uint64_t GetPosition();
    // Closes a file still open first. Only regular files open: a folder, a device or a
    // pipe is refused, as the handheld's file call refused them.
    virtual bool Open(const std::string& path, std::uint32_t mode);
    // The new position, or kBadPosition (the position is then unchanged).
    virtual std::uint64_t Seek(std::int64_t distance, int origin);
    virtual bool SetLength(std::uint64_t length);
    // kBadPosition when the length cannot be taken; the position is kept either way.
    virtual std::uint64_t GetLength();
    // Reads until `count` bytes or the end of the file; the number of bytes read (0 on
    // an error before any byte).
    virtual std::size_t Read(void* buffer, std::size_t count);
    // True when all `count` bytes were written.
    virtual bool Write(const void* buffer, std::size_t count);
    virtual void Close();

    int handle = kInvalidHandle;
    int isOpen = 0;
    std::string filePath;
    std::string resultText;  // receives the results of the path operations
};

}  // namespace input
