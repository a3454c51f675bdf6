// Every dialog runs through the modal seam, which keeps it inside the screen's available
// area: at a high scale a dialog's own size is taller than the screen, and its OK and
// Cancel would be out of reach.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/ModalRunner.h"

namespace {

TEST(DialogsFitTheScreen, ADialogLargerThanTheScreenIsShrunkAndPlacedInsideIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect seen;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        seen = dialog.geometry();
        return int{QDialog::Rejected};
    });
    for (const QSize size : {QSize(area.width() * 3, area.height() * 3), QSize(200, area.height() + 300)}) {
        QDialog dialog;
        dialog.resize(size);
        dialog.move(area.right() - 10, area.bottom() - 10);
        platform::qt::RunModal(dialog);
        EXPECT_TRUE(area.contains(seen)) << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
        EXPECT_LE(seen.height(), area.height());
    }
    platform::qt::SetModalHook({});
}

}  // namespace
