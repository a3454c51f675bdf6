// Drives the reader's own code over one large input for bench/large-books.sh, which wraps
// each run in /usr/bin/time for its peak memory. Prints what it did and how long each step
// took, and the longest the event loop went without a turn (what a user would feel as the
// window hanging).
//
//   open BOOK            the main window opens BOOK, shows its first page, then closes it
//                        and saves its side file
//   annotate BOOK B H N  writes a side file for BOOK with B bookmarks, H highlights and N
//                        notes (each with a chunk of ink), as the reader would save them
//   list FOLDER          the Select Book screen lists FOLDER until it is full
//   zip ARCHIVE          the member chooser's listing of ARCHIVE, then the last member
//                        unpacked, then the chooser dialog filled with every member

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annotations/BookAnnotations.h"
#include "app/BookList.h"
#include "app/CZipChooser.h"
#include "app/CReaderWnd.h"
#include "app/ReaderApp.h"
#include "archive/UnpackMember.h"
#include "archive/ZipArchive.h"
#include "archive/ZipListing.h"
#include "archive/ZipNameTable.h"
#include "platform/FileRegistry.h"
#include "platform/Services.h"
#include "platform/qt/ModalRunner.h"
#include "settings/ReaderSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The longest gap between two turns of the event loop while it is watched.
class StallWatch {
public:
    StallWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 gap = clock_.restart();
            if (gap > longest_) longest_ = gap;
        });
        clock_.start();
        timer_.start(0);
    }
    qint64 longestMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

void Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

int OpenBook(const std::string& book) {
    settings::ReaderSettings& s = settings::ReaderSettings::Instance();
    s.LastFile = book;
    const auto start = Clock::now();
    app::CReaderWnd window(QString::fromStdString(platform::CurrentServices().documentsDir));
    window.show();
    StallWatch watch;
    while (window.firstPaintPending()) QApplication::processEvents(QEventLoop::AllEvents, 10);
    const double opened = MsSince(start);
    std::printf("open: %.0f ms to the first page, %d pages, %zu text units, loaded=%d\n", opened,
                window.pageLayout().pageCount(), window.Text().size(), window.bookLoaded() ? 1 : 0);
    Pump(200);
    const auto closing = Clock::now();
    window.Shutdown();
    std::printf("close: %.0f ms to save and close; longest stall %lld ms\n", MsSince(closing),
                static_cast<long long>(watch.longestMs()));
    return window.bookLoaded() ? 1 : 0;
}

int Annotate(const std::string& book, int bookmarks, int hilights, int notes) {
    annotations::BookAnnotations a;
    settings::ReaderSettings s;
    a.Load(book, s);
    for (int i = 0; i < bookmarks; ++i) a.bookmarks.Add(u"Mark", 0, static_cast<std::uint32_t>(i * 7));
    for (int i = 0; i < hilights; ++i)
        a.hilights.Insert(u"Lit", 0, static_cast<std::uint32_t>(i * 20), static_cast<std::uint32_t>(i * 20 + 5));
    const std::string ink(400, 'i');
    const auto start = Clock::now();
    for (int i = 0; i < notes; ++i) {
        const std::int32_t id = annotations::kFirstNoteStream + i;
        a.notes.records.push_back(annotations::NoteRecord::Make(u"Note", 0, static_cast<std::uint32_t>(i * 100), id));
        const int slot = a.store().OpenStream(id);
        a.store().WriteStream(slot, ink.data(), ink.size());
        a.store().CloseStream(slot);
    }
    a.notes.changed = true;
    const double inked = MsSince(start);
    const auto saving = Clock::now();
    const bool saved = a.CloseBook(true, s, {0, 0, {}});
    std::printf("annotate: %.0f ms writing %d notes' ink, %.0f ms saving; %ju bytes\n", inked, notes,
                MsSince(saving), static_cast<std::uintmax_t>(std::filesystem::file_size(a.SideFile())));
    return saved ? 0 : 1;
}

int ListFolder(const std::string& folder) {
    app::BookList list(QString::fromStdString(folder));
    list.show();
    StallWatch watch;
    const auto start = Clock::now();
    list.SetFolder(QString::fromStdString(folder));
    list.Refresh();
    while (list.IsFilling()) QApplication::processEvents(QEventLoop::AllEvents, 10);
    std::printf("list: %.0f ms for %d books; longest stall %lld ms\n", MsSince(start),
                list.View()->topLevelItemCount(), static_cast<long long>(watch.longestMs()));
    return 0;
}

// The chooser as the window runs it, ended as soon as it would be shown.
bool ShowChooser(const std::string& path) {
    app::CZipChooser chooser(nullptr, path);
    int rows = 0;
    double shownAfter = 0;
    const auto start = Clock::now();
    platform::qt::SetModalHook([&](QDialog&) {
        shownAfter = MsSince(start);
        rows = chooser.List()->topLevelItemCount();
        return int(app::kZipClosed);
    });
    chooser.Run();
    platform::qt::SetModalHook({});
    std::printf("chooser: %.0f ms until shown with %d rows\n", shownAfter, rows);
    return rows > 0;
}

int ListZip(const std::string& path) {
    archive::ZipArchive zip;
    const auto start = Clock::now();
    if (!zip.Open(path)) return 1;
    archive::ZipNameTable names;
    const std::vector<archive::ZipListRow> rows = archive::FillZipList(zip, 0, names);
    const double listed = MsSince(start);
    if (rows.empty()) return 1;
    const std::string folder = std::filesystem::temp_directory_path() / "quirel-large-zip";
    std::filesystem::create_directories(folder);
    const auto unpacking = Clock::now();
    const archive::ZipMemberRef* last = names.At(rows.size() - 1);
    const bool unpacked = last && archive::UnpackMember(zip, last->place, "last.txt", folder + "/");
    std::printf("zip: %.0f ms listing %zu members, %.0f ms unpacking the last\n", listed, rows.size(),
                MsSince(unpacking));
    std::filesystem::remove_all(folder);
    return unpacked && ShowChooser(path) ? 0 : 1;
}

int Run(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "open" && argc == 3) return OpenBook(argv[2]);
    if (mode == "annotate" && argc == 6)
        return Annotate(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (mode == "list" && argc == 3) return ListFolder(argv[2]);
    if (mode == "zip" && argc == 3) return ListZip(argv[2]);
    std::fprintf(stderr, "usage: large_books_driver open BOOK | annotate BOOK B H N | list FOLDER | zip ARCHIVE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::InitResources();
    const std::string config = std::filesystem::temp_directory_path() / "quirel-large-books.reg";
    platform::FileRegistry registry(config);
    // No message box: a message goes to stderr instead of waiting for a click.
    platform::Services& services = platform::CurrentServices();
    services.registry = &registry;
    services.documentsDir = std::filesystem::temp_directory_path();
    settings::ReaderSettings::Instance() = settings::ReaderSettings(services.documentsDir);
    const int code = Run(argc, argv);
    services.registry = nullptr;
    std::filesystem::remove(config);
    return code;
}
