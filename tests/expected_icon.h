// The program icon as every copy of it must show: palette colours, fully transparent ground.
#pragma once

#include "icon.h"

#include <QRgb>

inline QRgb expectedIconPixel(int x, int y)
{
    const auto c = pictures::iconColour(x, y);
    return c ? qRgb(c->red, c->green, c->blue) : qRgba(0, 0, 0, 0);
}
