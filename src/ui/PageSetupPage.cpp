#include "ui/PageSetupPage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

#include "layout/ReadablePage.h"
#include "resources/PageTexts.h"
#include "ui/UiText.h"

namespace ui {
namespace {

using namespace resources;

constexpr double kWidestMargin = 10.0;  // em; the setting keeps tenths
constexpr int kLongestLine = 300;       // characters

}  // namespace

PageSetupPage::PageSetupPage(settings::ReaderSettings& settings, QWidget* parent)
    : SettingsPage(parent), settings_(settings) {
    setObjectName("pageSetupPage");
    margin_ = new QDoubleSpinBox(this);
    margin_->setObjectName("pageMargin");
    margin_->setRange(0.0, kWidestMargin);
    margin_->setDecimals(1);
    margin_->setSingleStep(0.5);
    margin_->setSuffix(UiText(kTextEmUnit));
    lineLength_ = new QSpinBox(this);
    lineLength_->setObjectName("lineLength");
    lineLength_->setRange(0, kLongestLine);
    lineLength_->setSingleStep(2);
    lineLength_->setSuffix(UiText(kTextCharactersUnit));
    lineLength_->setSpecialValueText(UiText(kTextWholePage));
    ideographs_ = new QLabel(this);
    ideographs_->setObjectName("ideographLine");
    connect(lineLength_, &QSpinBox::valueChanged, this, &PageSetupPage::ShowIdeographs);
    twoPages_ = new QCheckBox(UiText(kTextTwoPages), this);
    twoPages_->setObjectName("twoPages");
    textBookPage_ = new QCheckBox(UiText(kTextTextBookPage), this);
    textBookPage_->setObjectName("textBookPage");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label(kTextMargins, margin_), 0, 0);
    grid->addWidget(margin_, 0, 1);
    grid->addWidget(Label(kTextLineLength, lineLength_), 1, 0);
    grid->addWidget(lineLength_, 1, 1);
    grid->addWidget(ideographs_, 2, 1, 1, 2);
    grid->addWidget(twoPages_, 3, 0, 1, 3);
    grid->addWidget(textBookPage_, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(2, 1);
}

void PageSetupPage::ShowIdeographs(int characters) {
    ideographs_->setVisible(characters > 0);
    ideographs_->setText(UiText(kTextIdeographLine)
                             .arg(layout::IdeographsFor(static_cast<std::uint32_t>(characters))));
}

void PageSetupPage::Fill() {
    margin_->setValue(settings_.PageMargin / 10.0);
    lineLength_->setValue(static_cast<int>(std::min<std::uint32_t>(settings_.LineLength, kLongestLine)));
    ShowIdeographs(lineLength_->value());
    twoPages_->setChecked(settings_.TwoPages != 0);
    textBookPage_->setChecked(settings_.TextBookPage != 0);
}

void PageSetupPage::ReadBack() {
    settings_.PageMargin = static_cast<std::uint32_t>(std::lround(margin_->value() * 10));
    settings_.LineLength = static_cast<std::uint32_t>(lineLength_->value());
    ReadCheck(*twoPages_, settings_.TwoPages);
    ReadCheck(*textBookPage_, settings_.TextBookPage);
}

}  // namespace ui
