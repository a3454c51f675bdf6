// quirel-tool qrm: what a side file holds, as JSON, read the way the reader reads it.

#include <cstdio>
#include <string>
#include <vector>

#include "JsonText.h"
#include "ToolCommand.h"
#include "annotations/AnnotationStore.h"
#include "annotations/StoreContents.h"

namespace tool {
namespace {

using annotations::StoreHeader;

// The name goes in without escaping, so it must be a plain key; text from the side file goes
// through JsonString instead.
std::string Field(const char* name, long long value) {
    return std::string("\"") + name + "\": " + std::to_string(value);
}

// The version has its own accessor and the position is read with U32, while the remaining fields
// go through Get at their named offsets.
std::string HeaderJson(const StoreHeader& h) {
    return "{" + Field("version", h.version()) + ", " + Field("position", h.U32(StoreHeader::kPositionAt)) +
           ", " + Field("encode", h.Get(StoreHeader::kEncodeAt)) + ", " +
           Field("justify", h.Get(StoreHeader::kJustifyAt)) + ", " + Field("spare", h.Get(StoreHeader::kSpareAt)) +
           ", " + Field("display", h.Get(StoreHeader::kDisplayAt)) + ", " +
           Field("chapter", h.Get(StoreHeader::kChapterAt)) + ", " +
           Field("bookmarks", h.Get(StoreHeader::kBookmarkCountAt)) + ", " +
           Field("hilights", h.Get(StoreHeader::kHilightCountAt)) + ", " +
           Field("notes", h.Get(StoreHeader::kNoteCountAt)) + ", " + Field("links", h.Get(StoreHeader::kLinkCountAt)) +
           "}";
}

// `describe` returns the members of one object without braces, which are added here.
template <class Record, class Describe>
std::string ListJson(const std::vector<Record>& records, Describe describe) {
    std::string out = "[";
    // A length above 1 means that something already follows the opening bracket, so a comma is
    // due. Two records described as A and B give [{A}, {B}], and an empty list gives [].
    for (const Record& record : records) out += (out.size() > 1 ? ", {" : "{") + describe(record) + "}";
    return out + "]";
}

// Opens the stream just to learn its length, which OpenStream reports through its second argument,
// and closes it at once without reading the content. The total stays 0 if nothing is reported.
std::uint64_t StreamLength(annotations::AnnotationStore& store, std::int32_t id) {
    std::uint64_t total = 0;
    store.CloseStream(store.OpenStream(id, &total));
    return total;
}

// Every used slot with its chunk header, in file order.
std::string RecordsJson(const std::string& path) {
    // A second, separate opening of the file that RunQrm's store already holds, because this walk
    // needs raw slots rather than the store's view of them.
    annotations::CRecordFile file;
    file.Open(path);
    std::string out = "[";
    // Offset 0 marks the end of the walk, so it can never stand for a record.
    for (std::uint32_t record = file.First(); record != 0; record = file.Next()) {
        annotations::ByteRecord<annotations::AnnotationStore::kChunkHeaderSize> chunk;
        // Reads just the header at the front of the slot: the stream id at byte 0, the chunk
        // number at 4 and the used count at 8, each 32 bits wide.
        file.ReadAt(chunk.bytes.data(), chunk.bytes.size(), record);
        out += (out.size() > 1 ? ", {" : "{") + Field("offset", record) + ", " + Field("stream", chunk.I32(0)) +
               ", " + Field("chunk", chunk.I32(4)) + ", " + Field("used", chunk.I32(8)) + "}";
    }
    return out + "]";
}

// The kept runs of a long text: of which file, and how many units in all.
std::string RunsJson(const book::KeptRuns& runs) {
    // Wider than the 32-bit run lengths, so that the sum of many runs does not wrap. Runs of 3 and
    // 5 units are printed as count 2 and units 8.
    long long units = 0;
    for (std::uint32_t u : runs.units) units += u;
    return "{" + Field("fileSize", static_cast<long long>(runs.fileSize)) + ", " +
           Field("modified", runs.modifiedSeconds) + ", " + Field("encode", runs.encode) + ", " +
           Field("count", static_cast<long long>(runs.units.size())) + ", " + Field("units", units) + "}";
}

// Leaves the outermost object open: the closing brace is added by RunQrm, which may first append
// the raw records as one more member.
std::string ContentsJson(annotations::AnnotationStore& store) {
    annotations::StoreContents c = annotations::ReadStoreContents(store);
    std::string out = "{\"header\": " + HeaderJson(c.header);
    out += ",\n \"bookmarks\": " + ListJson(c.bookmarks, [](const auto& r) {
        return "\"name\": " + JsonString(r.name()) + ", " + Field("chapter", r.chapter()) + ", " +
               Field("position", r.position());
    });
    out += ",\n \"hilights\": " + ListJson(c.hilights, [](const auto& r) {
        return "\"excerpt\": " + JsonString(r.name()) + ", " + Field("chapter", r.chapter()) + ", " +
               Field("start", r.start()) + ", " + Field("end", r.end());
    });
    // This list alone captures the store, since a note's record holds a stream id and the content
    // size has to be looked up through it.
    out += ",\n \"notes\": " + ListJson(c.notes, [&store](const auto& r) {
        return "\"title\": " + JsonString(r.name()) + ", " + Field("chapter", r.chapter()) + ", " +
               Field("position", r.position()) + ", " + Field("stream", r.streamId()) + ", " +
               Field("contentBytes", static_cast<long long>(StreamLength(store, r.streamId())));
    });
    out += ",\n \"links\": " + ListJson(c.links, [](const auto& r) {
        return Field("chapter", r.chapter()) + ", " + Field("position", r.position());
    });
    // The key is left out altogether when there are no runs, so a consumer must not count on
    // finding it.
    if (!c.runs.empty()) out += ",\n \"runs\": " + RunsJson(c.runs);
    return out;
}

}  // namespace

int RunQrm(std::span<const std::string_view> args) {
    // The option is recognised only in first place. With the file name first, two arguments remain
    // and the usage text is printed.
    const bool records = !args.empty() && args[0] == "--records";
    if (records) args = args.subspan(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quirel-tool qrm [--records] SIDEFILE\n");
        return kExitUsage;
    }
    const std::string path(args[0]);
    annotations::AnnotationStore store;
    using Result = annotations::CRecordFile::OpenResult;
    // Nothing goes to stdout before the file has opened, so a refusal leaves no partial JSON
    // behind.
    if (Result result = store.Open(path); result != Result::kOpened) {
        std::fprintf(stderr, "quirel-tool: %s: %s\n", path.c_str(),
                     result == Result::kNotRecordFile ? "not a side file" : "cannot open");
        return kExitRefused;
    }
    std::string out = ContentsJson(store);
    if (records) out += ",\n \"records\": " + RecordsJson(path);
    out += "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kExitOk;
}

}  // namespace tool
