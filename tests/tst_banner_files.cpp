// The banner files as the build wrote them: the stored bitmap form, field, border and
// bottom row.
#include "picturefiles.h"

#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {

// Reads the whole stored banner file of one force, 0 to 12; every test below parses these bytes
// itself instead of going through the program.
QByteArray bannerBytes(int force)
{
    return fileBytes(picturePath(bannerName(force)));
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The field colours by force band and the yellow of the border. Pixels are compared with these
// exact values, so any smoothing or colour change in the files fails a check.
const QColor green(0x00BF04), blue(0x0A00E5), red(0xFF1A1A), yellow(0xFDFF1A);

} // namespace

class TestBannerFiles : public QObject {
    Q_OBJECT

private slots:
    void storedForm_data()
    {
        QTest::addColumn<int>("force");
        for (int force = 0; force <= 12; ++force)
            QTest::addRow("force %d", force) << force;
    }
    void storedForm()
    {
        QFETCH(int, force);
        const QByteArray bytes = bannerBytes(force);
        // 100854 is the 54-byte header plus 420 × 80 pixels at three bytes each, which is 100800.
        // A row of 1260 bytes is already a multiple of four, so the BMP rows carry no padding.
        QCOMPARE(bytes.size(), 100854);
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        // Walks the 14-byte file header and the 40-byte info header field by field: the two
        // reserved words, pixel data at offset 54, one plane, 24 bits per pixel and compression 0,
        // meaning uncompressed.
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(u32(2), 100854u);
        QCOMPARE(u16(6), 0);
        QCOMPARE(u16(8), 0);
        QCOMPARE(u32(10), 54u);
        QCOMPARE(u32(14), 40u);
        QCOMPARE(u32(18), 420u);
        QCOMPARE(u32(22), 80u); // positive: bottom-up
        QCOMPARE(u16(26), 1);
        QCOMPARE(u16(28), 24);
        QCOMPARE(u32(30), 0u);
        QCOMPARE(u32(34), 100800u);
        // Horizontal and vertical resolution and both palette counts are written as zero.
        for (int at : {38, 42, 46, 50})
            QCOMPARE(u32(at), 0u);
        // The first stored row is the bottom row, blue-green-red.
        const QImage image = QImage::fromData(bytes, "BMP");
        // Row 79 is the bottom row in Qt's top-down coordinates. Because the file is bottom-up,
        // its first pixel sits right after the header at byte 54, stored as blue, green, red.
        const QColor bottomLeft = image.pixelColor(0, 79);
        QCOMPARE(quint8(bytes[54]), quint8(bottomLeft.blue()));
        QCOMPARE(quint8(bytes[55]), quint8(bottomLeft.green()));
        QCOMPARE(quint8(bytes[56]), quint8(bottomLeft.red()));
    }

    // Field colour, and the bottom row a quarter of the way to white, fraction dropped.
    void fieldAndBottomRow_data()
    {
        QTest::addColumn<int>("force");
        QTest::addColumn<QColor>("field");
        QTest::addColumn<QColor>("bottom");
        const QColor lightGreen(0x3FCF42), lightBlue(0x473FEB), lightRed(0xFF5353),
            lightYellow(0xFDFF53);
        // Forces 0–4 have a green field, 5–7 blue and 8–12 red. The bottom row is the field colour
        // a quarter of the way to white, except on 11 and 12, which lighten their yellow border
        // instead. Green 0x00BF04 gives 0 + 255/4 = 63 (0x3F), 191 + 64/4 = 207 (0xCF) and 4 +
        // 251/4 = 66 (0x42): lightGreen.
        for (int force = 0; force <= 12; ++force)
            QTest::addRow("force %d", force) << force
                                             << (force <= 4   ? green
                                                 : force <= 7 ? blue
                                                              : red)
                                             << (force <= 4    ? lightGreen
                                                 : force <= 7  ? lightBlue
                                                 : force <= 10 ? lightRed
                                                               : lightYellow);
    }
    void fieldAndBottomRow()
    {
        QFETCH(int, force);
        QFETCH(QColor, field);
        QFETCH(QColor, bottom);
        const QImage image = QImage::fromData(bannerBytes(force), "BMP");
        QCOMPARE(image.size(), QSize(420, 80));
        // (7, 7) and (330, 70) lie inside the field even on the bordered banners, whose field
        // spans x 7–412 and y 6–72.
        QCOMPARE(pixel(image, 7, 7), field);
        QCOMPARE(pixel(image, 330, 70), field);
        // The whole bottom row, corners included, has the one lighter colour, so on forces 11 and
        // 12 it runs across the border.
        for (int x = 0; x < 420; ++x)
            QCOMPARE(pixel(image, x, 79), bottom);
    }

    // Forces 11 and 12 carry a yellow border with smoothed inner edges; force 10 has none.
    void border_data()
    {
        QTest::addColumn<int>("force");
        QTest::newRow("force 11") << 11;
        QTest::newRow("force 12") << 12;
    }
    void border()
    {
        QFETCH(int, force);
        const QImage image = QImage::fromData(bannerBytes(force), "BMP");
        const QColor quarter(0xFE531A), half(0xFE8D1A), lowerLeft(0xFEAA1A), lowerRight(0xFDC61A);
        // Checks every pixel outside the field in rows 0–78; row 79 belongs to fieldAndBottomRow.
        // There is no blended row above the field, so row 5 is plain yellow.
        for (int y = 0; y < 79; ++y)
            for (int x = 0; x < 420; ++x) {
                const bool inner = x >= 7 && x <= 412 && y >= 6 && y <= 72;
                if (inner)
                    continue;
                // Column 6 is red moved a quarter of the way to yellow: green 0x1A + 229/4 = 83
                // (0x53). Column 413 and row 73 are moved halfway: 26 + 114 = 140 (0x8D). The two
                // lower corners have mixes of their own.
                QColor expected = yellow;
                if (x == 6 && y >= 6 && y <= 72)
                    expected = quarter;
                else if ((x == 413 && y >= 6 && y <= 72) || (y == 73 && x >= 7 && x <= 412))
                    expected = half;
                else if (x == 6 && y == 73)
                    expected = lowerLeft;
                else if (x == 413 && y == 73)
                    expected = lowerRight;
                // Stops at the first wrong pixel and reports its position and both colours,
                // instead of running one QCOMPARE for every border pixel.
                if (pixel(image, x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(pixel(image, x, y).name(), expected.name())));
            }
        // Inside the border, the field corners and a middle point stay plain red.
        for (const QPoint p : {QPoint(7, 6), QPoint(300, 40), QPoint(412, 72)})
            QCOMPARE(pixel(image, p.x(), p.y()), red);
    }

    void noBorderOnForceTen()
    {
        const QImage image = QImage::fromData(bannerBytes(10), "BMP");
        // These are points where forces 11 and 12 show border or blended edge; on force 10 they
        // are plain red, so its field reaches the picture's edge.
        for (const QPoint p : {QPoint(0, 0), QPoint(6, 40), QPoint(419, 0), QPoint(413, 73)})
            QCOMPARE(pixel(image, p.x(), p.y()), red);
    }
};

QTEST_GUILESS_MAIN(TestBannerFiles)
#include "tst_banner_files.moc"
