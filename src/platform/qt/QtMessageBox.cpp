/*
 * Shows a message box through RunModal and translates between the program's icons, buttons and
 * answers and Qt's. The parent is whichever window is active at the time of the call, and may be
 * null when none is.
 */
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/ModalRunner.h"
#include "resources/StringTable.h"

namespace platform::qt {
namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtMessageBox::Show(std::string_view utf8Text, MessageIcon icon,
                                 MessageButtons buttons) {
    auto caption = QString::fromStdString(resources::Shown(resources::LoadText(resources::kStrAppName)));
    auto text = QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
    bool yesNo = buttons == MessageButtons::YesNo;
    QMessageBox box(ToQt(icon), caption, text,
                    yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    QApplication::activeWindow());
    // Enter pressed without thought then picks the harmless-by-default answer, No.
    if (yesNo) box.setDefaultButton(QMessageBox::No);
    int result = RunModal(box);
    if (!yesNo) return MessageAnswer::Ok;
    // Anything but Yes counts as No, including a result from a modal hook that matches neither
    // button.
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace platform::qt
