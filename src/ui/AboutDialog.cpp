/*
 * Stacks an icon, the version line, a picture and an OK button in one column and runs the result
 * as a modal dialog. The widgets are children of the dialog, which deletes them with itself, and
 * OK closes it through accept.
 */
#include "ui/AboutDialog.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/ModalRunner.h"
#include "resources/StringTable.h"
#include "ui/UiText.h"

namespace ui {

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
    setObjectName("aboutDialog");
    setWindowTitle(UiString(resources::kStrAppName));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(":/icons/quirel.svg").pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);
    // The size goes along with the pointer, so the text does not have to end in a null character.
    auto* version = new QLabel(QString::fromUtf8(resources::kVersionLine.data(),
                                                 static_cast<qsizetype>(resources::kVersionLine.size())),
                               this);
    version->setObjectName("versionLine");
    version->setAlignment(Qt::AlignCenter);
    auto* picture = new QLabel(this);
    picture->setPixmap(QIcon(":/icons/about-picture.svg").pixmap(240, 120));
    picture->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(icon);
    layout->addWidget(version);
    layout->addWidget(picture);
    layout->addWidget(buttons);
}

int AboutDialog::Run() { return platform::qt::RunModal(*this); }

}  // namespace ui
