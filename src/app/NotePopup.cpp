#include "app/NotePopup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace app {
namespace {

// The pop-up is at most this many times the font's height across and down.
constexpr int kWidestEms = 26;
constexpr int kTallestEms = 16;

QString LinkAddress(const view::NoteLink& link) {
    return QString(link.toChapter ? "chapter:%1" : "tag:%1").arg(link.target);
}

std::optional<view::NoteLink> LinkOfAddress(const QString& address) {
    const qsizetype colon = address.indexOf(':');
    bool ok = false;
    const std::uint32_t target = address.mid(colon + 1).toUInt(&ok);
    if (colon < 0 || !ok) return std::nullopt;
    return view::NoteLink{address.left(colon) == "chapter", target};
}

QString Html(const std::vector<view::NoteParagraph>& note) {
    QString html;
    for (const view::NoteParagraph& paragraph : note) {
        html += "<p>";
        for (const view::NoteRun& run : paragraph) {
            const QString text = QString::fromStdU16String(run.text).toHtmlEscaped();
            html += run.link ? "<a href=\"" + LinkAddress(*run.link) + "\">" + text + "</a>" : text;
        }
        html += "</p>";
    }
    return html;
}

}  // namespace

NotePopup* NotePopup::Show(QWidget* parent, const std::vector<view::NoteParagraph>& note,
                           const NoteLook& look, QPoint anchor, LinkChosen chosen) {
    auto* popup = new NotePopup(parent, note, look, std::move(chosen));
    popup->Place(anchor);
    popup->show();
    popup->label_->setFocus();
    return popup;
}

NotePopup::NotePopup(QWidget* parent, const std::vector<view::NoteParagraph>& note,
                     const NoteLook& look, LinkChosen chosen)
    : QFrame(parent, Qt::Popup), chosen_(std::move(chosen)) {
    setObjectName("notePopup");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMouseReplay);
    setFrameShape(QFrame::Box);
    const QFont& font = look.font;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, look.background);
    colours.setColor(QPalette::WindowText, look.text);
    colours.setColor(QPalette::Link, look.link);
    setPalette(colours);
    setAutoFillBackground(true);
    label_ = new QLabel(Html(note));
    label_->setObjectName("noteText");
    label_->setFont(font);
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::RichText);
    label_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label_->setMargin(QFontMetrics(font).height() / 2);
    connect(label_, &QLabel::linkActivated, this, [this](const QString& address) {
        const std::optional<view::NoteLink> link = LinkOfAddress(address);
        LinkChosen chosen = chosen_;
        QObject* owner = this->parent();
        close();
        // After the close, so that a note the link leads to opens a pop-up of its own.
        if (link && chosen && owner) QTimer::singleShot(0, owner, [chosen, link] { chosen(*link); });
    });
    auto* scroll = new QScrollArea;
    scroll->setWidget(label_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    label_->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    const int em = QFontMetrics(font).height();
    label_->setFixedWidth(kWidestEms * em);
    const int tallest = kTallestEms * em;
    setFixedSize(label_->width() + scroll->verticalScrollBar()->sizeHint().width(),
                 std::min(label_->heightForWidth(label_->width()) + 2, tallest));
}

QString NotePopup::text() const { return label_->text(); }

void NotePopup::Place(QPoint anchor) {
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen) screen = QGuiApplication::primaryScreen();
    QPoint at(anchor.x() - width() / 2, anchor.y() + QFontMetrics(label_->font()).height());
    if (screen) {
        const QRect room = screen->availableGeometry();
        if (at.y() + height() > room.bottom()) at.setY(anchor.y() - height() - QFontMetrics(label_->font()).height());
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
        at.setY(std::max(at.y(), room.top()));
    }
    move(at);
}

void NotePopup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace app
