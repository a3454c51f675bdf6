#pragma once
// A footnote or endnote shown by the link that leads to it, over the page: the note's text
// in the book's font, its own links live. Esc or a click elsewhere closes it (a click that
// closes it does nothing else); it deletes itself once closed.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <functional>
#include <vector>

#include "view/NoteParagraphs.h"

namespace app {

// How the page looks, which the note takes: its font and colours.
struct NoteLook {
    QFont font;
    QColor text;
    QColor background;
    QColor link;
};

class NotePopup : public QFrame {
    Q_OBJECT
public:
    using LinkChosen = std::function<void(const view::NoteLink& link)>;

    // Shown at once below `anchor` (global), moved inside the screen. `chosen` runs after
    // the pop-up closed, for a link of the note clicked.
    static NotePopup* Show(QWidget* parent, const std::vector<view::NoteParagraph>& note,
                           const NoteLook& look, QPoint anchor, LinkChosen chosen);

    QString text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NotePopup(QWidget* parent, const std::vector<view::NoteParagraph>& note, const NoteLook& look,
              LinkChosen chosen);
    void Place(QPoint anchor);

    QLabel* label_ = nullptr;
    LinkChosen chosen_;
};

}  // namespace app
