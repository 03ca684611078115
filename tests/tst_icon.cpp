// The program icon: the icon file as the build wrote it, and the window showing it in its
// title bar.
#include "expected_icon.h"
#include "form1.h"
#include "icon.h"
#include "picturefiles.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <set>

namespace {

// Reads the whole built icon file into memory each time it is called, so every test and every
// StoredIcon works on a fresh copy.
QByteArray icoBytes()
{
    return fileBytes(picturePath(QStringLiteral("merivald.ico")));
}

// The pixels as the icon file stores them: colour bitmap and mask, both bottom-up.
struct StoredIcon {
    QByteArray bytes = icoBytes();

    // The colour bitmap starts after a 22-byte header and directory, the 40-byte bitmap header and
    // a 64-byte palette of 16 four-byte entries, so it starts at 126. Each row of 32 four-bit
    // pixels takes 16 bytes, which puts the mask at 126 + 512 = 638.
    static constexpr int colourStart = 22 + 40 + 64;
    static constexpr int maskStart = colourStart + 32 * 16;

    int entry(int x, int y) const
    {
        // Screen row y is stored row 31 - y, and two pixels share a byte, the even x in the high
        // nibble. For example, (5, 0) reads byte 126 + 496 + 2 = 624, low nibble.
        const auto byte = quint8(bytes[colourStart + (31 - y) * 16 + x / 2]);
        return x % 2 ? byte & 0x0F : byte >> 4;
    }
    bool transparent(int x, int y) const
    {
        // Each mask row is 4 bytes with the leftmost pixel in the top bit, and a set bit means
        // transparent. For example, x = 10 tests bit 0x20 of the row's second byte.
        return quint8(bytes[maskStart + (31 - y) * 4 + x / 8]) & (0x80 >> x % 8);
    }
};

} // namespace

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a field's byte offset, its width in bytes (1, 2 or 4) and the little-endian
    // value expected there.
    void fileHeader_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<quint32>("expected");
        const auto row = [](const char *name, int offset, int size, quint32 expected) {
            QTest::newRow(name) << offset << size << expected;
        };
        row("reserved", 0, 2, 0);
        row("type icon", 2, 2, 1);
        row("one image", 4, 2, 1);
        row("width", 6, 1, 32);
        row("height", 7, 1, 32);
        row("colour count", 8, 1, 16);
        row("entry reserved", 9, 1, 0);
        row("planes", 10, 2, 1);
        row("bit count", 12, 2, 4);
        row("image size", 14, 4, 744);
        row("image offset", 18, 4, 22);
        row("bitmap header size", 22, 4, 40);
        row("bitmap width", 26, 4, 32);
        // This is twice the width because the stored height counts the colour bitmap and the mask
        // stacked together.
        row("bitmap height, mask included", 30, 4, 64);
        row("bitmap planes", 34, 2, 1);
        row("bitmap bits a pixel", 36, 2, 4);
        row("no compression", 38, 4, 0);
    }
    void fileHeader()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(quint32, expected);
        const QByteArray bytes = icoBytes();
        // 766 is the 22 bytes before the image plus its 744 bytes: a 40-byte header, a 64-byte
        // palette, 512 colour bytes and 128 mask bytes.
        QCOMPARE(bytes.size(), 766);
        const char *at = bytes.constData() + offset;
        // Any width other than 1 or 2 reads four bytes, so the size column must hold only 1, 2 or
        // 4.
        const quint32 value = size == 1   ? quint8(*at)
                              : size == 2 ? qFromLittleEndian<quint16>(at)
                                          : qFromLittleEndian<quint32>(at);
        QCOMPARE(value, expected);
    }

    void palette()
    {
        // Blue, green, red, 0: black, maroon, green, olive, navy, purple, teal, grey, silver,
        // red, lime, yellow, blue, magenta, cyan, white.
        const QByteArray expected = QByteArray::fromHex("00000000"
                                                        "00008000"
                                                        "00800000"
                                                        "00808000"
                                                        "80000000"
                                                        "80008000"
                                                        "80800000"
                                                        "80808000"
                                                        "c0c0c000"
                                                        "0000ff00"
                                                        "00ff0000"
                                                        "00ffff00"
                                                        "ff000000"
                                                        "ff00ff00"
                                                        "ffff0000"
                                                        "ffffff00");
        // The palette starts right after the 40-byte bitmap header at offset 22, and each entry is
        // stored as blue, green, red, then a zero byte.
        QCOMPARE(icoBytes().mid(22 + 40, 64), expected);
    }

    void storedPixels()
    {
        const StoredIcon icon;
        QCOMPARE(icon.bytes.size(), 766);
        std::set<int> used;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // An empty value means the pixel is not drawn and must be masked out; otherwise it
                // holds the palette entry it must show.
                const auto drawn = pictures::iconPixel(x, y);
                QCOMPARE(icon.transparent(x, y), !drawn);
                // Under the mask only black, so that nothing beneath the icon is inverted.
                QCOMPARE(icon.entry(x, y), drawn.value_or(0));
                if (drawn)
                    used.insert(*drawn);
            }
        }
        // Only these five palette entries may appear anywhere in the drawing.
        QCOMPARE(used, (std::set<int>{0, 3, 11, 12, 15}));
    }

    // Each row names an inclusive rectangle of pixels from one corner to the other, all of which
    // share one palette entry or are all transparent.
    void parts_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("entry"); // -1: transparent
        QTest::newRow("mast") << QPoint(20, 2) << QPoint(20, 24) << 3;
        QTest::newRow("deck") << QPoint(2, 25) << QPoint(30, 25) << 0;
        QTest::newRow("left sail's foot") << QPoint(1, 21) << QPoint(19, 21) << 0;
        QTest::newRow("right sail's foot") << QPoint(21, 23) << QPoint(31, 23) << 0;
        QTest::newRow("stripe on the hull") << QPoint(5, 27) << QPoint(27, 27) << 12;
        QTest::newRow("sun's middle") << QPoint(25, 3) << QPoint(29, 3) << 11;
        QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(0, 4) << -1;
        QTest::newRow("top-right corner") << QPoint(31, 0) << QPoint(31, 1) << -1;
        QTest::newRow("sky under the left sail") << QPoint(0, 22) << QPoint(18, 22) << -1;
        QTest::newRow("beside the stern") << QPoint(0, 26) << QPoint(2, 26) << -1;
        QTest::newRow("beside the bow") << QPoint(30, 26) << QPoint(31, 26) << -1;
    }
    void parts()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, entry);
        const StoredIcon icon;
        for (int y = from.y(); y <= to.y(); ++y) {
            for (int x = from.x(); x <= to.x(); ++x) {
                QCOMPARE(icon.transparent(x, y), entry < 0);
                // Transparent pixels must still store entry 0, which is why a negative entry is
                // checked as 0.
                QCOMPARE(icon.entry(x, y), std::max(entry, 0));
            }
        }
    }

    // The whole bottom row must be drawn, in black or entry 12 only.
    void bottomRowOpaque()
    {
        const StoredIcon icon;
        for (int x = 0; x < 32; ++x) {
            QVERIFY(!icon.transparent(x, 31));
            QVERIFY(icon.entry(x, 31) == 0 || icon.entry(x, 31) == 12);
        }
    }

    // The title bar shows the same picture, its ground transparent, in one size only.
    void windowIcon()
    {
        const Form1 form;
        const QIcon icon = form.windowIcon();
        // The window icon must offer exactly one size, so no scaled variant can stand in for the
        // 32 by 32 picture.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage image =
            icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(image.pixel(x, y), expectedIconPixel(x, y));
    }
};

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
