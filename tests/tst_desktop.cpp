// Installing puts the program, its desktop entry and its icon where a Linux desktop finds
// them. Installs into a temporary prefix.
#include "expected_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads a desktop entry into key–value pairs, splitting each trimmed line at its first '='. Group
// headers, blank lines and lines starting with '=' are skipped, and a later duplicate key replaces
// the earlier one. An unreadable file gives an empty map, so every value() below is empty and the
// checks fail.
QMap<QString, QString> entryKeys(const QString &path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private:
    // One temporary prefix for the whole run. initTestCase fills it once, and it is removed
    // together with the test object.
    QTemporaryDir prefix;

    QString installed(const QString &relative) const
    {
        // Relative paths from the install layout resolve under the temporary prefix.
        return QDir(prefix.path()).filePath(relative);
    }
    QString entryPath() const
    {
        return installed(QStringLiteral(INSTALL_DATADIR "/applications/merivald.desktop"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        QProcess install;
        // Runs cmake's install step for the build folder into the temporary prefix, so nothing is
        // written to the system's own directories.
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {"--install", QStringLiteral(BUILD_FOLDER), "--prefix", prefix.path()});
        // waitForFinished returns false if the install does not finish within 60 seconds or never
        // starts.
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAllStandardError().constData());
    }

    void entryValid()
    {
        QProcess validate;
        // Merged channels put the validator's standard output and error into one report, used for
        // both the checks and the failure message.
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral(DESKTOP_FILE_VALIDATE), {entryPath()});
        QVERIFY(validate.waitForFinished(30000));
        const QByteArray report = validate.readAll();
        QVERIFY2(validate.exitCode() == 0, report.constData());
        // Hints are advice; errors and warnings are not.
        QVERIFY2(!report.contains("error") && !report.contains("warning"), report.constData());
    }

    // The entry names the installed program and icon.
    void entryFindsProgramAndIcon()
    {
        const QMap<QString, QString> keys = entryKeys(entryPath());
        QCOMPARE(keys.value("Type"), QStringLiteral("Application"));
        QCOMPARE(keys.value("Name"), QStringLiteral("Merivald"));
        QVERIFY(!keys.value("Comment").isEmpty());
        // Exec is joined to the bin directory as it stands, so this holds only for a bare program
        // name with no arguments or path. Icon must likewise be a bare name matching the 32x32
        // hicolor PNG.
        QVERIFY(QFile::exists(installed(INSTALL_BINDIR "/" + keys.value("Exec"))));
        QVERIFY(QFile::exists(
            installed(INSTALL_DATADIR "/icons/hicolor/32x32/apps/" + keys.value("Icon") + ".png")));
    }

    void iconPixels()
    {
        QImage png(installed(INSTALL_DATADIR "/icons/hicolor/32x32/apps/merivald.png"), "PNG");
        QCOMPARE(png.size(), QSize(32, 32));
        // Converted so that pixel() gives ARGB values with alpha whatever format the PNG loaded
        // in, which makes them comparable with expectedIconPixel.
        png = png.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                QCOMPARE(png.pixel(x, y), expectedIconPixel(x, y));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
