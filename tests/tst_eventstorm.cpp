// A long seeded storm of mouse clicks and keys, delivered through the window as real input is.
// After every event the window must show exactly the force of the selected button, its texts
// as typed in for the tests; the holders stay hidden with their pictures, and the window keeps
// its size. The quit button is left alone: no click on it, no Alt+E, no Space or Enter while it
// has the focus.
#include "form1.h"
#include "formcontrols.h"
#include "picturefiles.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <random>

namespace {

constexpr int eventCount = 20000;
constexpr std::uint32_t defaultSeed = 20240611;

// The same picture: the same pixmap data, or else the same pixels.
bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return a.cacheKey() == b.cacheKey() || a.toImage() == b.toImage();
}

constexpr std::array keys{
    Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Tab,  Qt::Key_Backtab,
    Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Home, Qt::Key_End,
};

} // namespace

class TestEventStorm : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> window;
    QList<OptionButton *> buttons;
    QList<QLabel *> holders;
    std::array<QPixmap, 13> stored;

    // What is wrong with the window now, or nothing: exactly the force of the one selected
    // button is shown, every holder hidden with its picture, the size unchanged.
    QString fault() const
    {
        const Ui::Form1 &ui = window->controls();
        if (window->size() != QSize(702, 542))
            return QStringLiteral("the window's size changed");
        int force = -1;
        for (int n = 0; n < buttons.size(); ++n)
            if (buttons[n]->isChecked()) {
                if (force >= 0)
                    return QStringLiteral("two force buttons selected");
                force = int(n);
            }
        if (force < 0)
            return QStringLiteral("no force button selected");
        if (!samePicture(ui.imgBeaufort->pixmap(), stored[force]))
            return QStringLiteral("force %1 selected, another banner shown").arg(force);
        const QStringList shown{ui.Label3->text(), ui.Label4->text(), ui.Label5->text(),
                                ui.Label6->text(), ui.Label7->text()};
        if (shown != expectedValues(force))
            return QStringLiteral("force %1 selected, other values shown: %2")
                .arg(force)
                .arg(shown.join(u" | "));
        for (int n = 0; n < holders.size(); ++n)
            if (!holders[n]->isHidden() || !samePicture(holders[n]->pixmap(), stored[n]))
                return QStringLiteral("banner holder %1 shown or changed").arg(n);
        return {};
    }

private slots:
    void storm()
    {
        const std::uint32_t seed = qEnvironmentVariableIsSet("MERIVALD_STORM_SEED")
                                       ? qEnvironmentVariable("MERIVALD_STORM_SEED").toUInt()
                                       : defaultSeed;
        window = std::make_unique<Form1>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QWindow *handle = window->windowHandle();
        const Ui::Form1 &ui = window->controls();
        buttons = forceButtons(ui);
        holders = bannerHolders(ui);
        for (int n = 0; n < holders.size(); ++n) {
            stored[n] = holders[n]->pixmap();
            QCOMPARE(picture(holders[n]), bannerFile(n));
        }
        QCOMPARE(fault(), QString());
        const QRect quitButton = ui.Command1->geometry();
        QSignalSpy quitPressed(ui.Command1, &QAbstractButton::pressed);

        std::mt19937 random(seed);
        std::array<int, 13> timesShown{};
        int quitButtonFocused = 0;
        for (int number = 1; number <= eventCount; ++number) {
            QString event;
            if (random() % 2) {
                QPoint point;
                do
                    point = QPoint(int(random() % 702), int(random() % 542));
                while (quitButton.contains(point));
                event = QStringLiteral("click at %1, %2").arg(point.x()).arg(point.y());
                QTest::mouseClick(handle, Qt::LeftButton, {}, point);
            } else {
                // Space and Enter would press the quit button while it has the focus.
                const bool onQuitButton = QApplication::focusWidget() == ui.Command1;
                int key = 0;
                Qt::KeyboardModifiers modifiers;
                do {
                    modifiers = {};
                    if (random() % 3) {
                        key = keys[random() % keys.size()];
                    } else {
                        key = Qt::Key_A + int(random() % 26);
                        if (random() % 2)
                            modifiers = Qt::ShiftModifier;
                    }
                } while (onQuitButton &&
                         (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter));
                event = QStringLiteral("key %1").arg(QKeySequence(int(modifiers) | key).toString());
                QTest::keyClick(handle, Qt::Key(key), modifiers);
            }

            QString problem = fault();
            if (problem.isEmpty() && !quitPressed.isEmpty())
                problem = QStringLiteral("the quit button was pressed");
            if (!problem.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4")
                                     .arg(seed)
                                     .arg(number)
                                     .arg(event, problem)));
            for (int n = 0; n < buttons.size(); ++n)
                timesShown[n] += buttons[n]->isChecked();
            quitButtonFocused += QApplication::focusWidget() == ui.Command1;
        }

        // A storm that never reached every force or the quit button's focus proves little.
        QStringList shown;
        for (int times : timesShown)
            shown << QString::number(times);
        qInfo("events after which force 0 ... 12 was shown: %s; with the focus on the quit "
              "button: %d",
              qPrintable(shown.join(u' ')), quitButtonFocused);
        QVERIFY(std::ranges::none_of(timesShown, [](int times) { return times == 0; }));
        QVERIFY(quitButtonFocused > 0);
    }
};

QTEST_MAIN(TestEventStorm)
#include "tst_eventstorm.moc"
