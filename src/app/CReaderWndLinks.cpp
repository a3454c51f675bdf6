// The main window's link navigation: following a tapped link, and Last Link and Return
// over the book's link history.

#include <QAction>

#include "app/CReaderWnd.h"
#include "app/NotePopup.h"
#include "app/PageView.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFont.h"
#include "view/NoteParagraphs.h"
#include "platform/Services.h"
#include "settings/ReaderSettings.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"
#include "resources/ShowMessage.h"

namespace app {

using namespace resources;

bool CReaderWnd::ShowChapter(std::uint32_t chapter) {
    if (!session_.LoadChapter(chapter)) return false;
    ShowPage();
    return true;
}

// The kind of link is the tapped token's own, so a tap follows the link it was on whatever
// the layout read last.
void CReaderWnd::FollowLink(int x, int y) {
    selectedText_.clear();
    const std::int32_t target = pen_.downLinkState() - 1;
    FollowLinkTo(pen_.downLinkToChapter(), static_cast<std::uint32_t>(target),
                 pageView_->mapToGlobal(QPoint(x, y)));
}

void CReaderWnd::FollowLinkTo(bool toChapter, std::uint32_t target, QPoint at) {
    // A web link leaves the page where it is: nothing to come back from; nor does a note.
    if ((toChapter && FollowWebLink(target)) || ShowNote(toChapter, target, at)) {
        pen_.HideSelection();
        return;
    }
    if (!session_.FollowLink(toChapter, target)) {
        pen_.HideSelection();
        if (session_.ChangedOnDisk()) return;  // the book is opened again, and says why
        resources::ShowMessage(kStrLinkNotFound, platform::MessageIcon::Information);
        return;
    }
    ShowPage();
    UpdateLinkCommands();
}

bool CReaderWnd::ShowNote(bool toChapter, std::uint32_t target, QPoint at) {
    const std::optional<std::u16string> note = session_.NoteOfLink(toChapter, target);
    if (!note) return false;
    const std::vector<view::NoteParagraph> paragraphs = view::NoteParagraphs(*note);
    if (paragraphs.empty()) return false;
    platform::FontChoice font = Layout().fonts().mainFont;
    font.rotated = false;
    const settings::ReaderSettings& colours = settings::ReaderSettings::Instance();
    const NoteLook look{platform::qt::MakeQFont(font), platform::qt::ToQColor(colours.FontCRef),
                        platform::qt::ToQColor(colours.BGCRef), platform::qt::ToQColor(colours.HyperCRef)};
    NotePopup::Show(this, paragraphs, look, at,
                    [this, at](const view::NoteLink& link) { FollowLinkTo(link.toChapter, link.target, at); });
    return true;
}

void CReaderWnd::OnLastLink() {
    if (!session_.LastLink()) return;
    UpdateLinkCommands();
    ShowPage();
}

void CReaderWnd::OnReturn() {
    if (!session_.Return()) return;
    UpdateLinkCommands();
    ShowPage();
}

void CReaderWnd::UpdateLinkCommands() {
    for (QAction* action : ActionsFor(kCmdLastLink)) action->setEnabled(session_.CanLastLink());
    for (QAction* action : ActionsFor(kCmdReturn)) action->setEnabled(session_.CanReturn());
}

}  // namespace app
