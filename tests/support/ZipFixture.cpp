/*
 * Builds zip archives for tests in two ways: minizip fed member by member, or Info-ZIP's zip run
 * as a child process over files written to disk. On the minizip path a member's bytes are
 * compressed beforehand and stored raw, which lets its size, CRC and compressed bytes disagree
 * with its data. MakeZip takes plain entries down either path, and the functions that write an
 * archive report failure by returning false.
 */
#include "support/ZipFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace archive_testing {
namespace {

// A 32-bit size field of all ones means that the real size is in the zip64 field, so this value
// already needs zip64.
constexpr std::uint64_t kZip64From = 0xFFFFFFFFu;

bool AddMember(zipFile zip, const ZipMemberSpec& m) {
    // Ready-made compressed bytes win over `stored`; the method number written below still follows
    // `stored` alone.
    const std::string bytes = m.compressed ? *m.compressed : m.stored ? m.data : RawDeflate(m.data);
    const std::uint64_t size = m.claimedSize.value_or(m.data.size());
    zip_fileinfo info{};
    const int method = m.stored ? 0 : Z_DEFLATED;
    // The 1 after the level is minizip's raw mode: bytes go in untouched, and the closing call
    // must supply the size and CRC. Zip64 follows the claimed size, so a few bytes that claim 5 GB
    // get the zip64 field.
    if (zipOpenNewFileInZip4_64(zip, m.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY,
                                nullptr, 0, 0, m.utf8Flag ? (1u << 11) : 0,
                                size >= kZip64From ? 1 : 0) != ZIP_OK) {
        return false;
    }
    if (!bytes.empty() &&
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK) {
        return false;
    }
    return zipCloseFileInZipRaw64(zip, size, m.claimedCrc.value_or(Crc32(m.data))) == ZIP_OK;
}

// A small fixed generator, so fixtures are the same on every run.
std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // The shifts and xors would turn zero into zero forever, so the start must not be zero.
    std::uint32_t x = 0x2545F491;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<char>(x >> 24);
    }
    return bytes;
}

}  // namespace

bool WriteZip(const std::string& path, const std::vector<ZipMemberSpec>& members) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const ZipMemberSpec& m : members) ok = ok && AddMember(zip, m);
    // The archive is closed even after a member failed, since closing also releases the handle;
    // members after the failed one are not tried.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

std::string RawDeflate(const std::string& data) {
    z_stream z{};
    // Negative window bits leave out the zlib header and checksum, which a zip member does not
    // have.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With room for the worst case, one deflate call with Z_FINISH completes the stream; the
    // string is then cut to what was written.
    std::string out(deflateBound(&z, data.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::uint32_t Crc32(const std::string& data) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

ZipMemberSpec MemberDeflatingTo(const std::string& name, std::size_t size,
                                std::size_t compressedSize) {
    const std::string noise = RandomBytes(compressedSize);
    std::size_t random = compressedSize - compressedSize / 100;
    ZipMemberSpec member{name, {}};
    // Random bytes cost about one compressed byte each and the zeros next to nothing, so
    // a few corrections of the random length meet the size exactly.
    for (int step = 0; step < 50; ++step) {
        // `size` must be no smaller than `random`, as the count of zeros is an unsigned
        // difference.
        member.data = noise.substr(0, random) + std::string(size - random, '\0');
        member.compressed = RawDeflate(member.data);
        const auto got = member.compressed->size();
        if (got == compressedSize) break;
        // For 10000 bytes wanted and 10040 got, the length drops by 20: the negated step wraps in
        // size_t and the addition wraps back. The minimum of 1 keeps a difference of one byte from
        // halving to no step.
        random += got < compressedSize ? std::max<std::size_t>(1, (compressedSize - got) / 2)
                                       : -std::max<std::size_t>(1, (got - compressedSize) / 2);
    }
    return member;
}

bool MakeZip(ZipMaker maker, const std::string& path, const std::vector<ZipEntry>& entries) {
    if (maker == ZipMaker::Minizip) {
        std::vector<ZipMemberSpec> members;
        for (const ZipEntry& e : entries) members.push_back({e.name, e.data});
        return WriteZip(path, members);
    }
    if (!HaveInfoZip()) return false;
    namespace fs = std::filesystem;
    const fs::path source = path + ".files";
    // The path is made absolute because zip runs inside the source folder, where a relative one
    // would point elsewhere.
    std::vector<std::string> arguments = {fs::absolute(path).string()};
    for (const ZipEntry& e : entries) {
        const bool folder = !e.name.empty() && e.name.back() == '/';
        // "a/" becomes the folder "a" on disk, and is passed to zip without its slash.
        const std::string name = folder ? e.name.substr(0, e.name.size() - 1) : e.name;
        std::error_code ignored;
        fs::create_directories(folder ? source / name : (source / name).parent_path(), ignored);
        if (!folder) std::ofstream(source / name, std::ios::binary) << e.data;
        arguments.push_back(name);
    }
    return RunInfoZip(source.string(), arguments);
}

const char* MakerName(ZipMaker maker) { return maker == ZipMaker::Minizip ? "minizip" : "InfoZip"; }

bool HaveInfoZip() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/zip").c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool RunInfoZip(const std::string& folder, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"zip", "-q", "-X"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into `words`, which must stay unchanged until the process has been
    // started.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder changes in the child only, so the test's own working directory stays as it was.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    int status = -1;
    const bool started = posix_spawnp(&pid, "zip", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace archive_testing
