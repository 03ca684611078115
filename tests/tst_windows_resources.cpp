// The resources of the Windows program file, read back from the compiled resource file: the
// icon image and its group, and the version record.
#include "picturefiles.h"

#include <QTest>
#include <QtEndian>

namespace {

// Little-endian reads at a moving position.
struct Reader {
    QByteArray bytes;
    int at = 0;

    bool has(int count) const { return at + count <= bytes.size(); }
    quint16 u16()
    {
        const auto v = has(2) ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
        at += 2;
        return v;
    }
    quint32 u32()
    {
        const quint32 low = u16();
        return low | quint32(u16()) << 16;
    }
    QString text() // zero-terminated UTF-16
    {
        QString s;
        while (has(2))
            if (const quint16 c = u16())
                s += QChar(c);
            else
                break;
        return s;
    }
    void align() { at = (at + 3) & ~3; }
};

struct Resource {
    int type = 0;
    int id = 0;
    int language = 0;
    QByteArray data;
};

// A .res file: one header after another, types and names here all numeric, each header
// and its data padded to four bytes.
QList<Resource> readResources(const QByteArray &bytes)
{
    QList<Resource> resources;
    Reader in{bytes};
    while (in.has(32)) {
        const int start = in.at;
        const quint32 dataSize = in.u32();
        const quint32 headerSize = in.u32();
        Resource r;
        if (in.u16() != 0xFFFF)
            return {}; // a type by name: none of ours
        r.type = in.u16();
        if (in.u16() != 0xFFFF)
            return {};
        r.id = in.u16();
        in.align();
        in.u32(); // data version
        in.u16(); // memory flags
        r.language = in.u16();
        in.at = start + int(headerSize);
        r.data = bytes.mid(in.at, int(dataSize));
        in.at += int(dataSize);
        in.align();
        if (dataSize != 0) // the file opens with an empty entry
            resources.append(r);
    }
    return resources;
}

QList<Resource> compiled()
{
    return readResources(fileBytes(QStringLiteral(WINDOWS_RESOURCES)));
}

Resource resource(int type)
{
    for (const Resource &r : compiled())
        if (r.type == type)
            return r;
    return {};
}

// One node of the version record: length, value length, type, key, then value and children,
// each aligned to four bytes.
struct VersionNode {
    QString key;
    int type = 0;
    QByteArray value;
    QList<VersionNode> children;
};

VersionNode readNode(const QByteArray &bytes, int start)
{
    Reader in{bytes, start};
    const int length = in.u16();
    const int valueLength = in.u16();
    VersionNode node;
    node.type = in.u16();
    node.key = in.text();
    in.align();
    // Text values count UTF-16 characters, binary ones bytes.
    const int valueBytes = node.type == 1 ? 2 * valueLength : valueLength;
    node.value = bytes.mid(in.at, valueBytes);
    in.at += valueBytes;
    in.align();
    while (in.at < start + length) {
        const int childLength = Reader{bytes, in.at}.u16();
        if (childLength == 0)
            break;
        node.children.append(readNode(bytes, in.at));
        in.at += childLength;
        in.align();
    }
    return node;
}

QString textValue(const VersionNode &node)
{
    Reader in{node.value};
    return in.text();
}

} // namespace

class TestWindowsResources : public QObject {
    Q_OBJECT

private slots:
    void resourceList()
    {
        const QList<Resource> resources = compiled();
        QVERIFY2(!resources.isEmpty(), WINDOWS_RESOURCES " is missing or unreadable");
        QList<std::tuple<int, int, int>> found;
        for (const Resource &r : resources)
            found.append({r.type, r.id, r.language});
        // Icon image, icon group (both neutral), version record (German, Germany).
        const QList<std::tuple<int, int, int>> expected{{3, 30001, 0}, {14, 1, 0}, {16, 1, 0x0407}};
        QCOMPARE(found, expected);
    }

    void iconImage()
    {
        const QByteArray ico = fileBytes(picturePath(QStringLiteral("merivald.ico")));
        QCOMPARE(ico.size(), 766);
        const Resource image = resource(3);
        QCOMPARE(image.data.size(), 744);
        QCOMPARE(image.data, ico.mid(22));
    }

    void iconGroup()
    {
        Reader in{resource(14).data};
        QCOMPARE(in.bytes.size(), 20);
        QCOMPARE(in.u16(), 0);
        QCOMPARE(in.u16(), 1); // icons
        QCOMPARE(in.u16(), 1); // one entry
        QCOMPARE(quint8(in.bytes[in.at++]), 32);
        QCOMPARE(quint8(in.bytes[in.at++]), 32);
        QCOMPARE(quint8(in.bytes[in.at++]), 16);
        QCOMPARE(quint8(in.bytes[in.at++]), 0);
        QCOMPARE(in.u16(), 1); // planes
        QCOMPARE(in.u16(), 4); // bits a pixel
        QCOMPARE(in.u32(), 744u);
        QCOMPARE(in.u16(), 30001);
    }

    void fixedPart_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<quint32>("expected");
        // The fields in their stored order, each 32 bits.
        const std::pair<const char *, quint32> fields[] = {
            {"signature", 0xFEEF04BD},
            {"structure version", 0x00010000},
            {"file version high: 1.0", 0x00010000},
            {"file version low: .0.0", 0},
            {"product version high: 1.0", 0x00010000},
            {"product version low: .0.0", 0},
            {"flags mask", 0},
            {"flags", 0},
            {"operating system: 32-bit Windows", 4},
            {"file type: application", 1},
            {"file subtype", 0},
            {"file date high", 0},
            {"file date low", 0},
        };
        for (int field = 0; field < int(std::size(fields)); ++field)
            QTest::newRow(fields[field].first) << field << fields[field].second;
    }
    void fixedPart()
    {
        QFETCH(int, field);
        QFETCH(quint32, expected);
        const VersionNode record = readNode(resource(16).data, 0);
        QCOMPARE(record.key, QStringLiteral("VS_VERSION_INFO"));
        QCOMPARE(record.type, 0);
        QCOMPARE(record.value.size(), 52);
        Reader in{record.value, 4 * field};
        QCOMPARE(in.u32(), expected);
    }

    void translationAndStrings()
    {
        const VersionNode record = readNode(resource(16).data, 0);
        QCOMPARE(record.children.size(), 2);

        const VersionNode &var = record.children[0];
        QCOMPARE(var.key, QStringLiteral("VarFileInfo"));
        QCOMPARE(var.children.size(), 1);
        QCOMPARE(var.children[0].key, QStringLiteral("Translation"));
        QCOMPARE(var.children[0].type, 0);
        QCOMPARE(var.children[0].value, QByteArray::fromHex("0704b004"));

        const VersionNode &strings = record.children[1];
        QCOMPARE(strings.key, QStringLiteral("StringFileInfo"));
        QCOMPARE(strings.children.size(), 1);
        const VersionNode &table = strings.children[0];
        QCOMPARE(table.key, QStringLiteral("040704B0"));
        QList<std::pair<QString, QString>> found;
        for (const VersionNode &s : table.children) {
            QCOMPARE(s.type, 1);
            found.append({s.key, textValue(s)});
        }
        const QList<std::pair<QString, QString>> expected{
            {"CompanyName", "QUORVANEK"}, {"ProductName", "Merivald"},
            {"FileVersion", "1.00"},      {"ProductVersion", "1.00"},
            {"InternalName", "Merivald"}, {"OriginalFilename", "Merivald.exe"},
        };
        QCOMPARE(found, expected);
    }
};

QTEST_GUILESS_MAIN(TestWindowsResources)
#include "tst_windows_resources.moc"
