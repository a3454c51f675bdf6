#pragma once
// The reading screen's page: a back buffer that follows the device pixel ratio, painted
// through the platform canvas by whoever the window sets as the painter, then copied to
// the screen.

#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/Canvas.h"
#include "platform/qt/BackBuffer.h"
#include "platform/qt/GlyphCache.h"

namespace app {

class PageView : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(platform::Canvas& canvas)>;

    explicit PageView(QWidget* parent = nullptr);
    void SetPainter(Painter painter) { painter_ = std::move(painter); }

signals:
    // After every paint; the main window's deferred first open listens for the first one.
    void painted();
    // The page area's size settled after a change (resizes arriving together count once).
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Painter painter_;
    platform::qt::BackBuffer buffer_;
    platform::qt::GlyphCache glyphs_;
    QTimer resizeSettle_;
};

}  // namespace app
