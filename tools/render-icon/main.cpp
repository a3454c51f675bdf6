// render-icon: draws the application icon at the sizes the desktop's icon theme asks for,
// at build time, so that the PNG icons always match the SVG one. The icon has no text, so no
// application object (and no display) is needed.
//   render-icon ICON.svg SIZE OUT.png

#include <cstdio>
#include <cstdlib>

#include "platform/qt/SvgImage.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 1 || size > 1024) {
        std::fprintf(stderr, "render-icon: a size from 1 to 1024, not '%s'\n", argv[2]);
        return 2;
    }
    const QImage image = platform::qt::RenderSvgImage(QString::fromLocal8Bit(argv[1]), QSize(size, size));
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "render-icon: cannot draw %s as %s\n", argv[1], argv[3]);
        return 1;
    }
    return 0;
}
