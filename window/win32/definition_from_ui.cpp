// Build-time tool: reads the window definition form1.ui and writes it as the table the Windows
// window builds from (form1_definition.h) and the bitmap resources of its pictures
// (form1_pictures.rc), so that both toolkits build the one window from one file.
// Usage: definition_from_ui <form1.ui> <output folder>
//
// It knows exactly the properties the window uses and stops on any other, so that the two
// windows cannot drift apart unnoticed.
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

// A font as read from form1.ui; points start as the whole-number pointsize and are replaced by a
// pointSizeF property where one exists.
struct Font {
    QString family;
    double points = 0;
    bool bold = false;
};

struct Rgb {
    int red, green, blue;
};

struct Control {
    QString name;
    QString container; // empty: the window
    QString kind;      // a ControlKind enumerator
    QRect place;
    // Set by a text or title property; a QLabel without one becomes an image box.
    std::optional<QString> caption;
    std::optional<Font> font;
    std::optional<Rgb> textColour;
    bool centred = false;
    // Only the file name is kept; its base name in upper case becomes the bitmap resource's name.
    QString picture; // file name, empty for none
};

// Every failure ends as a runtime_error caught in main, which prints it and returns 1.
[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

// Only direct children with that tag are listed, in document order; deeper descendants are not.
QList<QDomElement> children(const QDomElement &parent, const QString &tag)
{
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        list << e;
    return list;
}

// A missing tag or text that is not a number gives 0.
int intOf(const QDomElement &parent, const QString &tag)
{
    return parent.firstChildElement(tag).text().toInt();
}

QRect rectOf(const QDomElement &property)
{
    const QDomElement r = property.firstChildElement(u"rect"_qs);
    return {intOf(r, u"x"_qs), intOf(r, u"y"_qs), intOf(r, u"width"_qs), intOf(r, u"height"_qs)};
}

// Only the active group's first colour role is read. Any role other than WindowText stops the
// tool, and a palette with no role at all stops it too.
Rgb windowTextOf(const QDomElement &property)
{
    const QDomElement active =
        property.firstChildElement(u"palette"_qs).firstChildElement(u"active"_qs);
    for (const QDomElement &role : children(active, u"colorrole"_qs)) {
        if (role.attribute(u"role"_qs) != u"WindowText")
            fail(u"palette role %1 is not supported"_qs.arg(role.attribute(u"role"_qs)));
        const QDomElement c = role.firstChildElement(u"brush"_qs).firstChildElement(u"color"_qs);
        return {intOf(c, u"red"_qs), intOf(c, u"green"_qs), intOf(c, u"blue"_qs)};
    }
    fail(u"palette without a text colour"_qs);
}

// Any child of the font element other than family, pointsize or bold stops the tool. A missing
// bold reads as false and a missing pointsize as 0.
Font fontOf(const QDomElement &property)
{
    const QDomElement f = property.firstChildElement(u"font"_qs);
    for (QDomElement e = f.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != u"family" && e.tagName() != u"pointsize" && e.tagName() != u"bold")
            fail(u"font attribute %1 is not supported"_qs.arg(e.tagName()));
    }
    return {f.firstChildElement(u"family"_qs).text(), double(intOf(f, u"pointsize"_qs)),
            f.firstChildElement(u"bold"_qs).text() == u"true"};
}

// The family of each face the window uses, which form1.ui cannot store. Windows' font mapper
// needs it to find the closest face where the face itself is missing.
QString familyOf(const QString &face)
{
    // The returned text is pasted into the header as the FontSpec's family enumerator.
    if (face == u"Times New Roman")
        return u"FontFamily::Serif"_qs;
    if (face == u"MS Sans Serif")
        return u"FontFamily::SansSerif"_qs;
    fail(u"the family of the face %1 is not known"_qs.arg(face));
}

// The controls in the order uic creates them: depth first, in document order.
void collect(const QDomElement &parent, const QString &container, QList<Control> &controls)
{
    // Each widget is appended before its own children, so every frame's identifier comes before
    // those of the controls it holds.
    for (const QDomElement &widget : children(parent, u"widget"_qs)) {
        Control c;
        c.name = widget.attribute(u"name"_qs);
        c.container = container;
        const QString cls = widget.attribute(u"class"_qs);
        std::optional<double> pointSize;
        for (const QDomElement &p : children(widget, u"property"_qs)) {
            const QString name = p.attribute(u"name"_qs);
            // The property's value element, such as string, set or number.
            const QDomElement value = p.firstChildElement();
            if (name == u"geometry")
                c.place = rectOf(p);
            else if (name == u"text" || name == u"title")
                c.caption = value.text();
            else if (name == u"font")
                c.font = fontOf(p);
            else if (name == u"pointSizeF")
                pointSize = value.text().toDouble();
            else if (name == u"palette")
                c.textColour = windowTextOf(p);
            else if (name == u"alignment")
                c.centred = value.text().contains(u"Qt::AlignHCenter");
            else if (name == u"pixmap")
                c.picture = QFileInfo(value.text()).fileName();
            else if (name == u"textFormat" && value.text() != u"Qt::PlainText")
                fail(c.name + u": only plain text is supported"_qs);
            else if (name != u"textFormat" && name != u"wordWrap" && name != u"autoDefault")
                fail(u"%1: property %2 is not supported"_qs.arg(c.name, name));
        }
        // Applied after all properties are read, so the order of font and pointSizeF in the file
        // does not matter.
        if (pointSize) {
            if (!c.font)
                fail(c.name + u": a point size without a font"_qs);
            c.font->points = *pointSize;
        }
        // The widget class chooses the kind; a QLabel is a Label only when it has a caption.
        if (cls == u"QGroupBox")
            c.kind = u"Frame"_qs;
        else if (cls == u"OptionButton")
            c.kind = u"OptionButton"_qs;
        else if (cls == u"QPushButton")
            c.kind = u"CommandButton"_qs;
        else if (cls == u"QLabel")
            c.kind = c.caption ? u"Label"_qs : u"ImageBox"_qs;
        else
            fail(u"%1: widget class %2 is not supported"_qs.arg(c.name, cls));
        if (c.kind == u"ImageBox" && c.caption)
            fail(c.name + u": an image box has no caption"_qs);
        controls << c;
        collect(widget, c.name, controls);
    }
}

// A wide string literal; everything outside printable ASCII as a universal character name.
QString wide(const QString &text)
{
    QString literal = u"L\""_qs;
    for (const QChar ch : text) {
        if (ch == u'"' || ch == u'\\')
            literal += u'\\' + QString(ch);
        else if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f)
            literal += ch;
        else
            literal += u"\\u%1"_qs.arg(uint(ch.unicode()), 4, 16, QLatin1Char('0'));
    }
    return literal + u'"';
}

QString resourceName(const QString &pictureFile)
{
    // baseName drops the folder and everything from the first dot, so "b1.bmp" gives "B1".
    return QFileInfo(pictureFile).baseName().toUpper();
}

void write(const QString &path, const QString &text)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only at commit, so a failed write leaves any earlier output in
    // place.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        fail(u"cannot write "_qs + path);
}

} // namespace

int main(int argc, char **argv)
{
    // Exit code 2 marks wrong usage, apart from 1 for a failed run.
    if (argc != 3) {
        std::fprintf(stderr, "usage: definition_from_ui <form1.ui> <output folder>\n");
        return 2;
    }
    try {
        QFile uiFile(QString::fromLocal8Bit(argv[1]));
        QDomDocument ui;
        if (!uiFile.open(QIODevice::ReadOnly) || !ui.setContent(&uiFile))
            fail(u"cannot read "_qs + uiFile.fileName());
        // The root's first widget is the form itself. Only its title and geometry are read here;
        // the width and height of its geometry become the client size.
        const QDomElement form = ui.documentElement().firstChildElement(u"widget"_qs);
        QString title;
        QRect client;
        for (const QDomElement &p : children(form, u"property"_qs)) {
            if (p.attribute(u"name"_qs) == u"windowTitle")
                title = p.firstChildElement().text();
            else if (p.attribute(u"name"_qs) == u"geometry")
                client = rectOf(p);
        }
        QList<Control> controls;
        // An empty container marks the top-level controls, which are written with container 0.
        collect(form, {}, controls);
        QStringList tabOrder;
        // The tab stops are written verbatim as names from the generated enum Control, so each one
        // must name a control.
        for (const QDomElement &stop :
             children(ui.documentElement().firstChildElement(u"tabstops"_qs), u"tabstop"_qs))
            tabOrder << stop.text();

        QString header;
        QTextStream h(&header);
        h << "// Generated from form1.ui by definition_from_ui at build time: edit form1.ui.\n"
             "#pragma once\n\n#include \"definition.h\"\n\nnamespace form1 {\n\n";
        h << "inline constexpr WindowSpec windowSpec{" << wide(title) << ", " << client.width()
          << ", " << client.height() << "};\n\n";
        h << "// The controls' identifiers, in creation order. They start above the dialog\n"
             "// manager's own command identifiers (IDOK, IDCANCEL ...).\n"
             "enum Control : int {\n";
        // Identifiers follow creation order from 100, so the fifth control gets 104.
        for (int i = 0; i < controls.size(); ++i)
            h << "    " << controls[i].name << " = " << 100 + i << ",\n";
        h << "};\n\ninline constexpr ControlSpec controls[] = {\n";
        for (const Control &c : controls) {
            // A frame's name is written as the container, so the container field takes that
            // frame's identifier from the enum.
            h << "    {" << c.name << ", " << (c.container.isEmpty() ? u"0"_qs : c.container)
              << ", ControlKind::" << c.kind << ", {" << c.place.x() << ", " << c.place.y() << ", "
              << c.place.width() << ", " << c.place.height() << "}, "
              << (c.caption ? wide(*c.caption) : u"nullptr"_qs) << ", ";
            // Points are stored in hundredths, rounded: 8.25 points becomes 825.
            if (c.font)
                h << "FontSpec{" << wide(c.font->family) << ", " << qRound(c.font->points * 100)
                  << ", " << (c.font->bold ? "true" : "false") << ", " << familyOf(c.font->family)
                  << "}, ";
            else
                h << "std::nullopt, ";
            // Written as 0x00BBGGRR hex; for example red 0, green 0, blue 128 gives 0x00800000u.
            if (c.textColour)
                h << u"0x00%1%2%3u, "_qs.arg(c.textColour->blue, 2, 16, QLatin1Char('0'))
                         .arg(c.textColour->green, 2, 16, QLatin1Char('0'))
                         .arg(c.textColour->red, 2, 16, QLatin1Char('0'));
            else
                h << "std::nullopt, ";
            // A picture is referred to by its resource name, the same name form1_pictures.rc gives
            // the bitmap.
            h << (c.centred ? "true" : "false") << ", "
              << (c.picture.isEmpty() ? u"nullptr"_qs : wide(resourceName(c.picture))) << "},\n";
        }
        h << "};\n\n// The controls that take the focus, in tab order.\n"
             "inline constexpr Control tabOrder[] = {"
          << tabOrder.join(u", "_qs) << "};\n\n} // namespace form1\n";

        QString script;
        QTextStream rc(&script);
        // LANGUAGE 0, 0 gives the bitmaps the neutral language.
        rc << "// Generated from form1.ui by definition_from_ui at build time: the pictures of\n"
              "// the image boxes, found on the resource compiler's include path.\n"
              "LANGUAGE 0, 0\n";
        // Each image box with a picture gets one BITMAP line, found by file name on the resource
        // compiler's include path.
        for (const Control &c : controls) {
            if (!c.picture.isEmpty())
                rc << resourceName(c.picture) << " BITMAP \"" << c.picture << "\"\n";
        }

        // Both texts are complete before anything is written, so a failure while reading form1.ui
        // writes neither file.
        const QDir folder(QString::fromLocal8Bit(argv[2]));
        write(folder.filePath(u"form1_definition.h"_qs), header);
        write(folder.filePath(u"form1_pictures.rc"_qs), script);
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "definition_from_ui: %s\n", error.what());
        return 1;
    }
    return 0;
}
