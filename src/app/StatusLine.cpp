#include "app/StatusLine.h"

#include <QLabel>

#include "resources/DesktopTexts.h"
#include "ui/QtText.h"
#include "ui/UiText.h"

namespace app {

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent), page_(new QLabel(this)), percent_(new QLabel(this)), chapter_(new QLabel(this)) {
    setObjectName("statusLine");
    setSizeGripEnabled(false);
    page_->setObjectName("statusPage");
    percent_->setObjectName("statusPercent");
    chapter_->setObjectName("statusChapter");
    chapter_->setTextFormat(Qt::PlainText);
    // A title in Chinese or Japanese takes a fallback font with a taller line; the line is
    // that tall from the start, so that a chapter's title never resizes the page and lays the
    // book out again.
    QLabel sample(QStringLiteral("Ag \u7B2C\u4E00\u7AE0 \u30DA\u30FC\u30B8"));
    for (QLabel* label : {page_, percent_, chapter_}) label->setMinimumHeight(sample.sizeHint().height());
    addWidget(page_);
    addWidget(percent_);
    addWidget(chapter_, 1);
}

void StatusLine::Show(const StatusPlace& place) {
    const QString counting = ui::UiText(resources::kTextPagesCounting);
    const QString page = place.page ? QString::number(*place.page + 1) : counting;
    const QString count = place.pageCount ? QString::number(*place.pageCount) : counting;
    if (place.twoPages && place.page)
        page_->setText(ui::UiText(resources::kTextPagesOf).arg(page).arg(*place.page + 2).arg(count));
    else
        page_->setText(ui::UiText(resources::kTextPageOf).arg(page).arg(count));
    percent_->setText(ui::UiText(resources::kTextPercent).arg(place.percent));
    chapter_->setText(place.chapterTitle);
}

void StatusLine::ShowNoBook() {
    for (QLabel* label : {page_, percent_, chapter_}) label->clear();
}

QString StatusLine::pageText() const { return page_->text(); }
QString StatusLine::percentText() const { return percent_->text(); }
QString StatusLine::chapterText() const { return chapter_->text(); }

}  // namespace app
