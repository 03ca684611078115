// The program icon as every copy of it must show: palette colours, fully transparent ground.
#pragma once

#include "icon.h"

#include <QRgb>

inline QRgb expectedIconPixel(int x, int y)
{
    const auto entry = pictures::iconPixel(x, y);
    if (!entry)
        return 0;
    const pictures::Rgb c = pictures::iconPalette[*entry];
    return qRgb(c.red, c.green, c.blue);
}
