// The banner files the build wrote, read back the way the tests compare them.
#pragma once

#include "image.h"

#include <QImage>
#include <QString>

inline QImage bannerFile(int force)
{
    const QString path = QStringLiteral(PICTURE_FOLDER "/banner%1.bmp").arg(force);
    const QImage image(path);
    if (image.isNull())
        qFatal("cannot read %s", qPrintable(path));
    return image.convertToFormat(QImage::Format_RGB32);
}

inline pictures::Rgb rgbAt(const QImage &image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))};
}

inline QString hex(pictures::Rgb c)
{
    return QString::asprintf("#%02X%02X%02X", c.red, c.green, c.blue);
}
