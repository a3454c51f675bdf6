#include "app/StatusLine.h"

#include <QLabel>

#include "resources/DesktopTexts.h"
#include "ui/QtText.h"

namespace app {

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent), page_(new QLabel(this)), percent_(new QLabel(this)), chapter_(new QLabel(this)) {
    setObjectName("statusLine");
    setSizeGripEnabled(false);
    page_->setObjectName("statusPage");
    percent_->setObjectName("statusPercent");
    chapter_->setObjectName("statusChapter");
    chapter_->setTextFormat(Qt::PlainText);
    addWidget(page_);
    addWidget(percent_);
    addWidget(chapter_, 1);
    // Chinese and Japanese titles come from a fallback font that is taller than the Latin
    // one: the line takes the taller height from the start, so that the first such title
    // does not shrink the page and lay the book out again.
    chapter_->setText(QStringLiteral("Ag\u6C49\u5B57\u3042"));
    chapter_->setMinimumHeight(chapter_->sizeHint().height());
    chapter_->clear();
}

void StatusLine::Show(const StatusPlace& place) {
    const QString count = place.pageCount ? QString::number(*place.pageCount)
                                          : ui::FromUtf8(resources::kTextPagesCounting);
    page_->setText(ui::FromUtf8(resources::kTextPageOf).arg(place.page + 1).arg(count));
    percent_->setText(ui::FromUtf8(resources::kTextPercent).arg(place.percent));
    chapter_->setText(place.chapterTitle);
}

void StatusLine::ShowNoBook() {
    for (QLabel* label : {page_, percent_, chapter_}) label->clear();
}

QString StatusLine::pageText() const { return page_->text(); }
QString StatusLine::percentText() const { return percent_->text(); }
QString StatusLine::chapterText() const { return chapter_->text(); }

}  // namespace app
