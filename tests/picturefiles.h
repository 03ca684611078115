// The picture files the build wrote, read back the way the tests compare them.
#pragma once

#include "image.h"

#include <QFile>
#include <QImage>
#include <QString>

inline QByteArray fileBytes(const QString &path)
{
    // An unopenable file yields an empty array, so a missing file and an empty one read back
    // alike.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString picturePath(const QString &name)
{
    return QStringLiteral(PICTURE_FOLDER "/") + name;
}

inline QString bannerName(int force)
{
    return QStringLiteral("banner%1.bmp").arg(force);
}

inline QImage bannerFile(int force)
{
    const QString path = picturePath(bannerName(force));
    const QImage image(path);
    // qFatal ends the whole test run here rather than letting later checks compare against a null
    // image.
    if (image.isNull())
        qFatal("cannot read %s", qPrintable(path));
    // RGB32 matches the format image boxes are compared in.
    return image.convertToFormat(QImage::Format_RGB32);
}

inline pictures::Rgb rgbAt(const QImage &image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))};
}

inline QString hex(pictures::Rgb c)
{
    // Two uppercase digits per channel, e.g. {0xFD, 0xFF, 0x1A} gives "#FDFF1A".
    return QString::asprintf("#%02X%02X%02X", c.red, c.green, c.blue);
}
