// The main window's Book Information command, open while any book is: the information
// block of a packaged book, and for every book its file, format, encoding and size.

#include <QAction>
#include <QLocale>

#include "app/CReaderWnd.h"
#include "formats/BookInfo.h"
#include "resources/CommandIds.h"
#include "resources/DesktopTexts.h"
#include "resources/StringTable.h"
#include "session/BookFacts.h"
#include "settings/ReaderSettings.h"
#include "ui/BookInfoDialog.h"
#include "ui/QtText.h"
#include "ui/UiText.h"

namespace app {
namespace {

using ui::FromUtf8;

void AddInfoBlock(ui::InfoRows& rows, const formats::BookInfoValues& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        rows.emplace_back(ui::UiString(resources::kBookInfoLabels[i]), ui::FromUtf16(values[i]));
}

void AddFacts(ui::InfoRows& rows, const session::BookFacts& facts, bool withTitle) {
    const QLocale locale;
    if (withTitle) rows.emplace_back(ui::UiString(resources::kStrInfoTitle), QString::fromStdString(facts.title));
    rows.emplace_back(ui::UiText(resources::kTextInfoPath), QString::fromStdString(facts.path));
    rows.emplace_back(ui::UiText(resources::kTextInfoFormat), QString::fromStdString(facts.format));
    rows.emplace_back(ui::UiText(resources::kTextInfoEncoding), QString::fromStdString(facts.encoding));
    rows.emplace_back(ui::UiText(resources::kTextInfoSize),
                      ui::UiText(resources::kTextInfoBytes).arg(locale.toString(static_cast<qulonglong>(facts.bytes))));
    if (facts.characters)
        rows.emplace_back(ui::UiText(resources::kTextInfoCharacters),
                          locale.toString(static_cast<qulonglong>(*facts.characters)));
    if (!facts.repairedChapters.empty()) {
        QStringList numbers;
        for (std::uint32_t chapter : facts.repairedChapters) numbers << locale.toString(chapter + 1);
        rows.emplace_back(ui::UiText(resources::kTextInfoRepaired), numbers.join(QStringLiteral(", ")));
    }
}

}  // namespace

void CReaderWnd::OnBookInformation() {
    if (!session_.IsOpen()) return;
    const bool packaged = session_.document().isPackaged != 0;
    ui::InfoRows rows;
    if (packaged) AddInfoBlock(rows, formats::LoadBookInfo(session_.document(), session_.document()));
    AddFacts(rows, session::FactsOf(session_, settings::ReaderSettings::Instance().Encode), !packaged);
    ui::BookInfoDialog dialog(this, rows);
    dialog.Run();
}

void CReaderWnd::UpdateBookInfoCommand() {
    // More than one action can carry the command, so each is switched to match the session.
    for (QAction* action : ActionsFor(resources::kCmdBookInformation)) action->setEnabled(session_.IsOpen());
}

}  // namespace app
