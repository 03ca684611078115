// Build-time tool: writes the program icon as the PNG file the Linux desktop shows.
// Usage: icon_png <output file>
#include "icon.h"

#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_png <output file>\n");
        return 2;
    }
    QImage image(pictures::iconSize, pictures::iconSize, QImage::Format_ARGB32);
    for (int y = 0; y < pictures::iconSize; ++y) {
        for (int x = 0; x < pictures::iconSize; ++x) {
            const auto c = pictures::iconColour(x, y);
            image.setPixel(x, y, c ? qRgb(c->red, c->green, c->blue) : qRgba(0, 0, 0, 0));
        }
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "icon_png: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
