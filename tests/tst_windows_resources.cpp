// The resources inside the Windows program file, read from the file by the PE format: the
// icon image and its group, the version record and the pictures. The program file is named by
// the environment variable MERIVALD_PROGRAM_FILE.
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
    int id = 0;   // when the resource is named by a number
    QString name; // when it is named by a text
    int language = 0;
    QByteArray data;
};

// The resources of a PE program file. The resource directory is a tree of three levels, type,
// name and language, each directory listing its named entries first and then its numbered
// ones; the leaves give each resource's data by its address in the loaded program, which the
// section table maps to a place in the file.
QList<Resource> readProgramResources(const QByteArray &file)
{
    Reader in{file, 0x3C};
    const int header = int(in.u32());
    in.at = header;
    if (!in.has(24) || in.u32() != 0x00004550) // "PE\0\0"
        return {};
    in.u16(); // machine
    const int sectionCount = in.u16();
    in.at += 12;
    const int optionalHeaderSize = in.u16();
    in.u16(); // characteristics
    const int optionalHeader = in.at;
    // The data directories follow the fields of PE32 (0x10B) or PE32+ (0x20B); the third is
    // the resources'.
    const int directories = optionalHeader + (in.u16() == 0x20B ? 112 : 96);
    in.at = directories + 2 * 8;
    const quint32 resourceAddress = in.u32();

    const auto fileOffset = [&](quint32 address) {
        for (int section = 0; section < sectionCount; ++section) {
            Reader entry{file, optionalHeader + optionalHeaderSize + 40 * section + 8};
            const quint32 virtualSize = entry.u32();
            const quint32 virtualAddress = entry.u32();
            const quint32 rawSize = entry.u32();
            const quint32 rawOffset = entry.u32();
            if (address >= virtualAddress && address < virtualAddress + qMax(virtualSize, rawSize))
                return int(rawOffset + (address - virtualAddress));
        }
        return -1;
    };
    const int root = fileOffset(resourceAddress);
    if (resourceAddress == 0 || root < 0)
        return {};

    struct Entry {
        int id = 0;
        QString name;
        int offset = 0; // of a subdirectory, or of a data entry in the last level
    };
    const auto entries = [&](int directory) {
        Reader in{file, root + directory + 12};
        const int count = in.u16() + in.u16();
        QList<Entry> list;
        for (int i = 0; i < count && in.has(8); ++i) {
            const quint32 name = in.u32();
            Entry entry;
            if (name & 0x80000000) { // a counted UTF-16 text
                Reader text{file, root + int(name & 0x7FFFFFFF)};
                for (int length = text.u16(); length > 0 && text.has(2); --length)
                    entry.name += QChar(text.u16());
            } else {
                entry.id = int(name);
            }
            entry.offset = int(in.u32() & 0x7FFFFFFF);
            list.append(entry);
        }
        return list;
    };

    QList<Resource> resources;
    for (const Entry &type : entries(0))
        for (const Entry &name : entries(type.offset))
            for (const Entry &language : entries(name.offset)) {
                Reader leaf{file, root + language.offset};
                const quint32 address = leaf.u32();
                const int size = int(leaf.u32());
                resources.append({type.id, name.id, name.name, language.id,
                                  file.mid(fileOffset(address), size)});
            }
    return resources;
}

QList<Resource> compiled()
{
    return readProgramResources(fileBytes(qEnvironmentVariable("MERIVALD_PROGRAM_FILE")));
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
        QVERIFY2(!resources.isEmpty(), qPrintable(qEnvironmentVariable("MERIVALD_PROGRAM_FILE") +
                                                  u" is missing or carries no resources"_qs));
        QList<std::tuple<int, QString, int, int>> found;
        for (const Resource &r : resources)
            found.append({r.type, r.name, r.id, r.language});
        // The banners and the logo (bitmaps, named, neutral), in the order the directory must
        // keep for lookups by name; icon image, icon group (both neutral), version record
        // (German, Germany).
        QList<std::tuple<int, QString, int, int>> expected;
        for (const char *name :
             {"BANNER0", "BANNER1", "BANNER10", "BANNER11", "BANNER12", "BANNER2", "BANNER3",
              "BANNER4", "BANNER5", "BANNER6", "BANNER7", "BANNER8", "BANNER9", "LOGO"})
            expected.append({2, QString::fromLatin1(name), 0, 0});
        expected.append({{3, {}, 30001, 0}, {14, {}, 1, 0}, {16, {}, 1, 0x0407}});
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

    // A bitmap resource is the bitmap file without its 14-byte file header.
    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        for (int force = 0; force <= 12; ++force)
            QTest::addRow("banner %d", force)
                << QStringLiteral("BANNER%1").arg(force) << bannerName(force);
        QTest::newRow("logo") << QStringLiteral("LOGO") << QStringLiteral("logo.bmp");
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        const QByteArray bmp = fileBytes(picturePath(file));
        QVERIFY(bmp.startsWith("BM"));
        QByteArray data;
        for (const Resource &r : compiled())
            if (r.type == 2 && r.name == name)
                data = r.data;
        QCOMPARE(data.size(), bmp.size() - 14);
        QVERIFY(data == bmp.mid(14));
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
