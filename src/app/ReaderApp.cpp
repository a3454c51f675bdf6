/*
 * Answers the options that need no window, or else puts the program together for one run.
 * RunReader lends objects on its own stack to the rest of the program through the shared
 * platform::Services, so their lifetime sets the order at the end: the window goes first, then the
 * pointers, then the objects. Both entry points parse the command line for themselves, one for the
 * action and one for the book.
 */
#include "app/ReaderApp.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <string>
#include <memory>

#include "app/CReaderWnd.h"
#include "platform/FileRegistry.h"
#include "platform/PhaseTimer.h"
#include "platform/Services.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/TerminationSignals.h"
#include "resources/StringTable.h"
#include "settings/FileAssociations.h"
#include "settings/ReaderArguments.h"
#include "settings/ReaderSettings.h"
#include "settings/StartupRules.h"
#include "settings/UnsavedSettingsNotice.h"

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
            std::printf("usage: quirel [--] [BOOK]\n\n"
                        "Opens BOOK (.txt, .htm, .html, .prc, .pdb, .qrk, .zip, .psw, .pwi), or the\n"
                        "book of the last run, or the Select Book screen. A copy of the reader that\n"
                        "is already running saves its place and closes.\n\n"
                        "  --help     this text\n"
                        "  --version  the version\n"
                        "  --         what follows is a book, even when it starts with '-'\n");
            return true;
        case Action::kVersion:
            // A string_view need not end in NUL, so its length goes along as the precision, which
            // printf takes as an int.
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
    // Assigns into the singleton rather than rebinding the reference. The order matters: a fresh
    // object first, the stored values over it, the command line last, so that Load cannot undo
    // what the user typed.
    readerSettings = settings::ReaderSettings(services.documentsDir);
    readerSettings.Load(registry);
    settings::ApplyCommandLine(settings::CommandLineFor(Arguments(argc, argv).book), readerSettings);

    const std::int64_t windowStart = platform::MonotonicNanoseconds();
    auto window = std::make_unique<CReaderWnd>(QString::fromStdString(services.documentsDir));
    platform::ReportPhase("window", windowStart);
    // Queued, so that a request made before exec() waits for the loop; called directly, exit()
    // would have no effect with no loop running. The signal's argument becomes the exit code.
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
    // Shutdown and the window's destructor run while the registry and the message box are still in
    // place. The pointers are cleared afterwards because both objects die when this function
    // returns.
    window->Shutdown();
    window.reset();
    services.messageBox = nullptr;
    services.registry = nullptr;
    return code;
}

}  // namespace app
