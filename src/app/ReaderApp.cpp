#include "app/ReaderApp.h"

#include <QApplication>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "app/CReaderWnd.h"
#include "app/WelcomeBook.h"
#include "platform/BookKinds.h"
#include "platform/FileRegistry.h"
#include "platform/PhaseTimer.h"
#include "platform/Services.h"
#include "platform/qt/InterfaceTranslation.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/TerminationSignals.h"
#include "resources/StringTable.h"
#include "settings/FileAssociations.h"
#include "settings/InterfaceLanguage.h"
#include "settings/ReaderArguments.h"
#include "settings/ReaderSettings.h"
#include "settings/StartupRules.h"
#include "settings/UnsavedSettingsNotice.h"
#include "ui/UiText.h"

// Q_INIT_RESOURCE has to be expanded outside any namespace, since it declares a global function;
// app::InitResources therefore forwards to this one.
static void InitQuirelResources() { Q_INIT_RESOURCE(quirel); }

namespace app {

void InitResources() { InitQuirelResources(); }

namespace {

std::string WorkingFolder() {
    std::error_code error;
    // With an error code, current_path returns an empty path on failure instead of throwing.
    return std::filesystem::current_path(error).string();
}

// Every format the reader reads with its extensions, in the loaders' order:
// "text (.txt), Palm DOC (.prc, .pdb), ...".
std::string BooksRead() {
    std::vector<std::pair<std::string_view, std::string>> kinds;
    for (const platform::BookKind& book : platform::AllBookKinds()) {
        if (book.format == platform::BookFormat::ZipArchive) continue;
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == book.name; });
        if (kind == kinds.end()) kind = kinds.insert(kinds.end(), {book.name, {}});
        kind->second += (kind->second.empty() ? "." : ", .") + std::string(book.extension);
    }
    std::string line;
    for (const auto& [format, extensions] : kinds)
        line += (line.empty() ? "" : ", ") + std::string(format) + " (" + extensions + ")";
    return line;
}

// `text` broken at spaces into lines of at most 76 characters, each ending in a line feed.
std::string Wrapped(const std::string& text) {
    std::string out;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') lastSpace = out.size();
        out += text[i];
        if (out.size() - lineStart > 76 && lastSpace != std::string::npos && lastSpace > lineStart) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out + "\n";
}

settings::ReaderArguments Arguments(int argc, char** argv) {
    return settings::ParseReaderArguments(argc, argv, WorkingFolder());
}

}  // namespace

bool HandleInfoOptions(int argc, char** argv, int& exitCode) {
    using Action = settings::ReaderArguments::Action;
    const settings::ReaderArguments arguments = Arguments(argc, argv);
    exitCode = 0;
    switch (arguments.action) {
        case Action::kRead: return false;
        case Action::kHelp:
            std::printf("usage: quirel [--] [BOOK]\n\n%s\n"
                        "  --help     this text\n"
                        "  --version  the version\n"
                        "  --         what follows is a book, even when it starts with '-'\n",
                        Wrapped("Opens BOOK: " + BooksRead() +
                                ", or a zip archive of them (.zip); else the book of the last run, or "
                                "the Select Book screen. A copy of the reader that is already running "
                                "saves its place and closes.")
                            .c_str());
            return true;
        case Action::kVersion:
            std::printf("%.*s\n", static_cast<int>(resources::kVersionLine.size()), resources::kVersionLine.data());
            return true;
        case Action::kUsageError:
            std::fprintf(stderr, "quirel: unknown option %s\nusage: quirel [--] [BOOK]\n",
                         arguments.refused.c_str());
            exitCode = 2;
            return true;
    }
    return false;
}

std::unique_ptr<platform::qt::InterfaceTranslation> StartInterfaceLanguage(
    const settings::ReaderSettings& settings) {
    platform::CurrentServices().translate = &ui::TranslateForCore;
    return std::make_unique<platform::qt::InterfaceTranslation>(settings::ChooseInterfaceLanguage(
        settings.InterfaceLanguage, settings::LocaleEnvironment::FromProcess()));
}

int RunReader(int argc, char** argv) {
    InitResources();
    platform::Services& services = platform::CurrentServices();
    platform::FileRegistry registry(platform::FileRegistry::DefaultPath());
    registry.SetFailureReport(settings::TellSettingsUnsaved);
    platform::qt::QtMessageBox messageBox;
    services.registry = &registry;
    services.messageBox = &messageBox;
    services.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    services.executablePath = QCoreApplication::applicationFilePath().toStdString();

    // A copy that is already running saves its state and ends; this one goes on at once.
    platform::qt::SingleInstance::AskRunningCopyToQuit();

    settings::DictionaryInfo::Instance().Probe(registry);
    settings::FileAssociations::Instance().CheckAndRegister(registry, services.executablePath);
    settings::ReaderSettings& readerSettings = settings::ReaderSettings::Instance();
    readerSettings = settings::ReaderSettings(services.documentsDir);
    readerSettings.Load(registry);
    const auto translation = StartInterfaceLanguage(readerSettings);
    settings::ApplyCommandLine(settings::CommandLineFor(Arguments(argc, argv).book), readerSettings);
    // The first start in a profile, with no book named, opens the welcome book.
    if (readerSettings.FirstStart && readerSettings.LastFile.empty())
        readerSettings.LastFile = WelcomeBookPath(services.executablePath);

    const std::int64_t windowStart = platform::MonotonicNanoseconds();
    auto window = std::make_unique<CReaderWnd>(QString::fromStdString(services.documentsDir));
    platform::ReportPhase("window", windowStart);
    QObject::connect(window.get(), &CReaderWnd::quitRequested, qApp, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    platform::qt::SingleInstance instance;
    QObject::connect(&instance, &platform::qt::SingleInstance::quitRequested, qApp,
                     [] { QCoreApplication::exit(0); });
    instance.Listen();
    platform::qt::TerminationSignals termination;
    QObject::connect(&termination, &platform::qt::TerminationSignals::terminationRequested, qApp,
                     [] { QCoreApplication::exit(0); });
    window->show();
    window->raise();
    window->activateWindow();

    int code = QApplication::exec();
    window->Shutdown();
    window.reset();
    services.messageBox = nullptr;
    services.registry = nullptr;
    return code;
}

}  // namespace app
