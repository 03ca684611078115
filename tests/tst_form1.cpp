// The window as the user meets it: layout, fonts and fit, force selection, keyboard, start
// and quit. Runs headless on the offscreen platform.
#include "displaytext.h"
#include "expected/layout.h"
#include "forcetable.h"
#include "form1.h"
#include "formcontrols.h"
#include "picturefiles.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

QString nameOf(const expected::ControlLayout &control)
{
    // The layout table's names are views with no terminating null, so the length is passed
    // explicitly.
    return QString::fromLatin1(control.name.data(), qsizetype(control.name.size()));
}

// The heading and the five value labels must carry this colour; labelStyle requires every other
// label not to.
const QColor darkBlue(0, 0, 128);

// The contrast ratio of two colours after the Web Content Accessibility Guidelines: 1 for the
// same colour, 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b)
{
    // Relative luminance: each sRGB channel is first linearised, then weighted by how bright it
    // appears, green most heavily.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 added to both sides keeps the ratio finite for black. White against black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> window;
    const Ui::Form1 &ui() const { return window->controls(); }

    QWidget *control(const QString &name) const
    {
        // findChild searches only below the window, so the window itself is matched by its own
        // name.
        return name == u"Form1" ? window.get() : window->findChild<QWidget *>(name);
    }

    void showWindow()
    {
        // Waiting for activation lets the focus and the start-up selection of force 0 settle
        // before a test looks.
        window = std::make_unique<Form1>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QList<QLabel *> valueLabels() const
    {
        // In the order of the force table's columns — description, wave height, sea state, metres
        // per second, knots — which is the order verifyShows compares against expectedValues.
        return {ui().Label3, ui().Label4, ui().Label5, ui().Label6, ui().Label7};
    }

    // The window shows force N: its banner and the texts of its row as typed in for the tests,
    // every holder hidden with its picture.
    void verifyShows(int force) const
    {
        QCOMPARE(picture(ui().imgBeaufort), bannerFile(force));
        QStringList shown;
        for (const QLabel *label : valueLabels())
            shown << label->text();
        QCOMPARE(shown, expectedValues(force));
        // All 13 holders must stay hidden and keep their own banner. The shown banner is compared
        // against the files, not against a holder.
        for (int n = 0; n < 13; ++n) {
            QVERIFY(!bannerHolders(ui())[n]->isVisible());
            QCOMPARE(picture(bannerHolders(ui())[n]), bannerFile(n));
        }
    }

    void clickForce(int force) const
    {
        // Clicks at (8, 12) in the button's own coordinates.
        QTest::mouseClick(forceButtons(ui())[force], Qt::LeftButton, {}, QPoint(8, 12));
    }

private slots:
    // Run as tst_form1_style_reverse, with Qt's options "-style windows -reverse": they must
    // have taken effect before the first window is built.
    void initTestCase()
    {
        // Without this variable the run uses the default style and direction, and there is nothing
        // to check.
        if (!qEnvironmentVariableIsSet("MERIVALD_TEST_STYLE_REVERSE"))
            return;
        QCOMPARE(QApplication::style()->name().toLower(), u"windows"_qs);
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    }

    // init and cleanup bracket every test function and every data row, so each one starts with a
    // freshly built, active window.
    void init() { showWindow(); }
    void cleanup() { window.reset(); }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");
        for (const expected::ControlLayout &c : expected::layout)
            QTest::newRow(qPrintable(nameOf(c)))
                << nameOf(c)
                << QString::fromLatin1(c.container.data(), qsizetype(c.container.size()))
                << QRect(c.left, c.top, c.width, c.height);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        const QWidget *widget = control(name);
        QVERIFY(widget);
        // A control must sit directly in the container the table names; "Form1" means the window
        // itself.
        QCOMPARE(widget->parentWidget(), control(container));
        // The table holds twips. expected::pixels converts each edge and extent on its own, so
        // width and height are not derived from converted corners.
        QCOMPARE(widget->geometry(),
                 QRect(expected::pixels(twips.left()), expected::pixels(twips.top()),
                       expected::pixels(twips.width()), expected::pixels(twips.height())));
    }

    // The rows of the layout table, read back in the order Qt created the controls.
    void creationOrder()
    {
        QStringList created;
        // Depth first: each widget, then everything inside it, every level in the order children()
        // keeps. Non-widget children are skipped. The table must therefore list each container
        // before its contents, in creation order.
        const std::function<void(const QWidget *)> walk = [&](const QWidget *parent) {
            for (const QObject *child : parent->children())
                if (const auto *widget = qobject_cast<const QWidget *>(child)) {
                    created << widget->objectName();
                    walk(widget);
                }
        };
        walk(window.get());
        QStringList laidOut;
        for (const expected::ControlLayout &c : expected::layout)
            laidOut << nameOf(c);
        QCOMPARE(created, laidOut);
    }

    void fixedWindow()
    {
        QCOMPARE(window->windowTitle(), u"Merivald - Quorvanek"_qs);
        QCOMPARE(window->size(), QSize(702, 542));
        QCOMPARE(window->minimumSize(), QSize(702, 542));
        QCOMPARE(window->maximumSize(), QSize(702, 542));
        const Qt::WindowFlags flags = window->windowFlags();
        // Masking isolates the window type, which must be a plain top-level window rather than a
        // dialog or tool window.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        // A customised title bar with title, system menu and close box, but neither minimise nor
        // maximise buttons.
        for (Qt::WindowType wanted :
             {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
              Qt::WindowCloseButtonHint, Qt::MSWindowsFixedSizeDialogHint})
            QVERIFY(flags.testFlag(wanted));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

        // What a window manager makes of the size hints is shown on a real X server.
        window->resize(900, 700);
        // With equal minimum and maximum sizes Qt clamps the resize, so on the offscreen platform
        // the size stays put.
        QCOMPARE(window->size(), QSize(702, 542));

        const QRect screen = window->screen()->availableGeometry();
        // The centre must lie within one pixel of the centre of the screen's available area,
        // allowing for halving an odd difference.
        QVERIFY(qAbs(window->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(window->geometry().center().y() - screen.center().y()) <= 1);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Frame1") << u"Frame1"_qs << u"Windstärke in Beaufort"_qs;
        QTest::newRow("Frame2") << u"Frame2"_qs << u"Charakteristik der Wellen nach Petersen"_qs;
        QTest::newRow("Frame3") << u"Frame3"_qs << u"Wellenhöhe in Meter"_qs;
        QTest::newRow("Frame4") << u"Frame4"_qs << u"Seegang nach Petersen"_qs;
        QTest::newRow("Frame5") << u"Frame5"_qs << u"Windgeschw. im m/sec."_qs;
        QTest::newRow("Frame6") << u"Frame6"_qs << u"Windgeschw. in Knoten"_qs;
        QTest::newRow("Label1") << u"Label1"_qs << u"Quorvanek - Merivald"_qs;
        // The & makes the e a mnemonic, giving the Alt+E that quitButtonIsNoDefault and quit rely
        // on.
        QTest::newRow("Command1") << u"Command1"_qs << u"Programm b&eenden"_qs;
        for (int force = 0; force <= 12; ++force)
            QTest::newRow(qPrintable(u"Option%1"_qs.arg(force)))
                << u"Option%1"_qs.arg(force) << QString::number(force);
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const QWidget *widget = control(name);
        // Frames carry their caption as a group box title, buttons as their text, and the
        // remaining controls are labels.
        if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            QCOMPARE(frame->title(), caption);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            QCOMPARE(button->text(), caption);
        else
            QCOMPARE(qobject_cast<const QLabel *>(widget)->text(), caption);
    }

    void labelStyle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("blue");
        QTest::newRow("heading") << u"Label1"_qs << u"Times New Roman"_qs << 21.75 << true;
        // Label2 and Label8 store no font, so only their format, centring and not being dark blue
        // are checked here; ownLook covers their face.
        QTest::newRow("credit line") << u"Label2"_qs << QString() << 0.0 << false;
        for (int n = 3; n <= 7; ++n)
            QTest::newRow(qPrintable(u"Label%1"_qs.arg(n)))
                << u"Label%1"_qs.arg(n) << u"MS Sans Serif"_qs << 12.0 << true;
        QTest::newRow("web address") << u"Label8"_qs << QString() << 0.0 << false;
    }
    void labelStyle()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, blue);
        const auto *label = qobject_cast<const QLabel *>(control(name));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // Must equal blue: the marked labels must be dark blue and the others must not.
        QCOMPARE(label->palette().color(QPalette::WindowText) == darkBlue, blue);
        if (!family.isEmpty()) {
            QCOMPARE(label->font().family(), family);
            // 21.75 and 12 points are compared exactly, as the font was stored, not as a resolved
            // face would round them.
            QCOMPARE(label->font().pointSizeF(), points);
            QVERIFY(label->font().bold());
            QVERIFY(!label->font().italic() && !label->font().underline());
        }
    }

    // Each text fits its label in the font that is actually drawn: the descriptions in three
    // lines, every other text on one line.
    void textsFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        for (int force = 0; force <= 12; ++force) {
            const ForceRow &row = forceTable[force];
            const auto add = [force](const char *label, std::u8string_view t, int lines) {
                QTest::addRow("%s force %d", label, force)
                    << QString::fromLatin1(label) << displayText(t) << lines;
            };
            add("Label3", row.description, 3);
            add("Label4", row.waveHeight, 1);
            add("Label5", row.seaState, 1);
            add("Label6", row.metresPerSecond, 1);
            add("Label7", row.knots, 1);
        }
        // An empty text leaves the label's own text in place, and that text is what gets measured.
        QTest::newRow("heading") << u"Label1"_qs << QString() << 1;
        QTest::newRow("credit line") << u"Label2"_qs << QString() << 1;
        QTest::newRow("web address") << u"Label8"_qs << QString() << 1;
    }
    void textsFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, lines);
        auto *label = qobject_cast<QLabel *>(control(name));
        // Setting a force text here does not carry over to other rows, because init builds a new
        // window for each row.
        if (!text.isEmpty())
            label->setText(text);
        const QFontMetrics metrics(label->font());
        // Lays the text out wrapped and centred within the label's width. The result can still
        // come out wider where a single word does not fit, which the next check catches.
        const QRect needed = metrics.boundingRect(
            QRect(QPoint(), label->size()), Qt::TextWordWrap | Qt::AlignHCenter, label->text());
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(needed.height() <= label->height(), qPrintable(label->text()));
        // The text must stay below one more line spacing than allowed. For example, with a
        // 15-pixel spacing a three-line description must stay under 60 pixels.
        QVERIFY2(needed.height() < (lines + 1) * metrics.lineSpacing(), qPrintable(label->text()));
        // Only the credit line may contain "1.00"; no force text may.
        QVERIFY(label->text().contains(u"1.00") == (name == u"Label2"));
    }

    // The faces that stand in for the classic ones where those are missing.
    void substituteFaces()
    {
        // QFontInfo reports the face actually matched, which may be a substitute when the named
        // font is missing.
        const QString heading = QFontInfo(ui().Label1->font()).family();
        const QString value = QFontInfo(ui().Label3->font()).family();
        QVERIFY2(heading == u"Times New Roman" || heading == u"Liberation Serif",
                 qPrintable(heading));
        QVERIFY2(value == u"MS Sans Serif" || value == u"Liberation Sans", qPrintable(value));
    }

    // Built, before the first show: every holder hidden, nothing shown yet.
    void holdersHiddenBeforeShow()
    {
        // Built but never shown, so no show or focus handling has run yet.
        const Form1 built;
        const Ui::Form1 &c = built.controls();
        for (const QLabel *holder : bannerHolders(c))
            QVERIFY(holder->isHidden());
        // No banner is shown until the window is first shown; the first one arrives with the focus
        // on Option0.
        QVERIFY(c.imgBeaufort->pixmap().isNull());
    }

    // First shown: the focus on Option0, which selects it and shows force 0 at once.
    void startShowsForceZero()
    {
        // showWindow has already waited for activation, so the focus has settled.
        QCOMPARE(QApplication::focusWidget(), ui().Option0);
        QVERIFY(ui().Option0->isChecked());
        verifyShows(0);
        // The logo keeps its 77 × 77 picture.
        QCOMPARE(picture(ui().Image1).size(), QSize(77, 77));
    }

    // Shown but not yet activated, as where no window manager activates it: force 0 all the
    // same, its button the window's focus widget.
    void startWithoutActivation()
    {
        window = std::make_unique<Form1>();
        window->show(); // the offscreen platform activates it later, from the event queue
        // Even before activation, the focus widget and the selection of force 0 are already set by
        // show().
        QVERIFY(!window->isActiveWindow());
        QCOMPARE(window->focusWidget(), ui().Option0);
        QVERIFY(ui().Option0->isChecked());
        verifyShows(0);
    }

    // The look is the window's own, whatever the desktop or Qt's options say: one style for
    // every control, left to right, and the classic 8-point sans serif (or the face standing in
    // for it) wherever the window stores no font.
    void ownLook()
    {
        const QList<QWidget *> controls = window->findChildren<QWidget *>();
        // The window carries a style object of its own rather than the application's, so a -style
        // option does not reach it.
        QVERIFY(window->style() != QApplication::style());
        for (const QWidget *w : controls + QList<QWidget *>{window.get()}) {
            QVERIFY2(w->style() == window->style(), qPrintable(w->objectName()));
            // Left to right even when the run uses -reverse.
            QVERIFY2(w->layoutDirection() == Qt::LeftToRight, qPrintable(w->objectName()));
        }
        const QStringList storedFont{u"Label1"_qs, u"Label3"_qs, u"Label4"_qs,
                                     u"Label5"_qs, u"Label6"_qs, u"Label7"_qs};
        for (const QWidget *w : controls) {
            // Skips the labels whose fonts the window stores, the holders named img…, and the
            // logo. Everything else must use the default 8-point face.
            if (storedFont.contains(w->objectName()) || w->objectName().startsWith(u"img") ||
                w == ui().Image1)
                continue;
            const QFontInfo face(w->font());
            QVERIFY2(face.family() == u"MS Sans Serif" || face.family() == u"Liberation Sans",
                     qPrintable(w->objectName() + u": "_qs + face.family()));
            QCOMPARE(w->font().pointSizeF(), 8.0);
            // Bold and italic are read from the resolved face, not from the requested font.
            QVERIFY(!face.bold() && !face.italic());
        }
    }

    // The captions of frames and buttons fit their boxes as their own style lays them out.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("name");
        for (int frame = 1; frame <= 6; ++frame)
            QTest::newRow(qPrintable(u"Frame%1"_qs.arg(frame))) << u"Frame%1"_qs.arg(frame);
        for (int force = 0; force <= 12; ++force)
            QTest::newRow(qPrintable(u"Option%1"_qs.arg(force))) << u"Option%1"_qs.arg(force);
        QTest::newRow("Command1") << u"Command1"_qs;
    }
    void captionsFit()
    {
        QFETCH(QString, name);
        const QWidget *widget = control(name);
        if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
            // Fills the option the way the group box would for painting, so the style computes the
            // caption rectangle the user actually sees.
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.textAlignment = frame->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, frame);
            // The caption must lie wholly inside the frame's own rectangle.
            QVERIFY2(frame->rect().contains(caption),
                     qPrintable(QStringLiteral("caption %1 x %2 at %3, %4")
                                    .arg(caption.width())
                                    .arg(caption.height())
                                    .arg(caption.x())
                                    .arg(caption.y())));
        } else {
            // For buttons, the size hint is what their style needs for the caption plus margins
            // and indicator.
            const QSize needed = widget->sizeHint();
            QVERIFY2(needed.width() <= widget->width() && needed.height() <= widget->height(),
                     qPrintable(
                         QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
        }
    }

    // What the user reads: each label's text stands out from the background it is drawn on at
    // least by the contrast ratio 4.5 that the accessibility guidelines ask of body text.
    void textsKeepTheirContrast_data()
    {
        QTest::addColumn<QString>("name");
        for (int n = 1; n <= 8; ++n)
            QTest::newRow(qPrintable(u"Label%1"_qs.arg(n))) << u"Label%1"_qs.arg(n);
    }
    void textsKeepTheirContrast()
    {
        QFETCH(QString, name);
        const QWidget *label = control(name);
        const QImage shot = window->grab().toImage();
        const QColor background = shot.pixelColor(2, 2); // no control lies there
        const QRect box(label->mapTo(window.get(), QPoint()), label->size());
        // Starts at 1, the ratio of a colour with itself. Only the strongest pixel in the label's
        // box counts, so anti-aliased edges cannot fail the check, but a label drawing nothing
        // would.
        double strongest = 1;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                strongest = std::max(strongest, contrastRatio(shot.pixelColor(x, y), background));
        QVERIFY2(
            strongest >= 4.5,
            qPrintable(QStringLiteral("contrast %1 on %2").arg(strongest).arg(background.name())));
    }

    void chooseForce_data()
    {
        QTest::addColumn<int>("force");
        for (int force = 0; force <= 12; ++force)
            QTest::addRow("force %d", force) << force;
    }
    void chooseForce()
    {
        QFETCH(int, force);
        // Selects a different force first, so the click under test really changes the selection.
        // For example, force 5 clicks 12 and then 5, while force 12 starts from 0.
        const int other = force == 12 ? 0 : 12;

        clickForce(other);
        clickForce(force);
        QVERIFY(forceButtons(ui())[force]->isChecked());
        verifyShows(force);
        clickForce(force); // again: nothing changes
        verifyShows(force);

        // The arrow keys within the group give what the mouse gives.
        clickForce(0);
        // From force 0, N presses of Right move the selection N buttons on; force 0 needs none.
        for (int step = 0; step < force; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // The focus moves with the selection.
        QCOMPARE(QApplication::focusWidget(), forceButtons(ui())[force]);
        QVERIFY(forceButtons(ui())[force]->isChecked());
        verifyShows(force);
    }

    // Every force handler, called in any order, leaves the rest of the window as built.
    void restStaysAsBuilt()
    {
        // The logo and every child's geometry are recorded before the clicks and must come back
        // unchanged.
        const QImage logo = picture(ui().Image1);
        const QList<QRect> before = [this] {
            QList<QRect> rects;
            for (const QWidget *w : window->findChildren<QWidget *>())
                rects << w->geometry();
            return rects;
        }();
        // Clicks out of order, with force 12 twice in a row, ending on force 1.
        for (int force : {7, 3, 12, 12, 0, 9, 1})
            clickForce(force);
        verifyShows(1);
        QList<QRect> after;
        for (const QWidget *w : window->findChildren<QWidget *>())
            after << w->geometry();
        QCOMPARE(after, before);
        QCOMPARE(picture(ui().Image1), logo);
        QCOMPARE(window->windowTitle(), u"Merivald - Quorvanek"_qs);
    }

    // Only the force buttons and the quit button take the focus: Tab and Shift+Tab move
    // between the group (its selected button) and the quit button.
    void tabMovesBetweenGroupAndQuitButton()
    {
        // Any widget that can take the focus must be one of the option buttons or the quit button.
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus)
                QVERIFY2(qobject_cast<OptionButton *>(w) || w == ui().Command1,
                         qPrintable(w->objectName()));

        // Right on Option0 and then on Option1 focuses and selects Option2, so the selected button
        // is no longer the group's first.
        QTest::keyClick(ui().Option0, Qt::Key_Right);
        QTest::keyClick(ui().Option1, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), ui().Option2);
        // Tab and Backtab alternate between the quit button and the selected Option2, never
        // landing on Option0.
        for (const auto &[key, expected] :
             {std::pair{Qt::Key_Tab, static_cast<QWidget *>(ui().Command1)},
              {Qt::Key_Tab, ui().Option2},
              {Qt::Key_Backtab, ui().Command1},
              {Qt::Key_Backtab, ui().Option2}}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // Moving the focus with Tab leaves the shown force unchanged.
        verifyShows(2);
    }

    void quitButtonIsNoDefault()
    {
        // Not a default button: the quit row "Enter on a force button" expects the run to go on.
        QVERIFY(!ui().Command1->isDefault());
        QCOMPARE(ui().Command1->shortcut(), QKeySequence(u"Alt+E"_qs));
    }

    // How the run ends, and that Escape or Enter elsewhere do not end it.
    void quit_data()
    {
        QTest::addColumn<std::function<void(Form1 &)>>("act");
        QTest::addColumn<bool>("ends");
        // Builds an action that focuses either the quit button or the current focus widget, then
        // sends it key k with modifiers m.
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}, bool onQuitButton = false) {
            return [=](Form1 &w) {
                QWidget *target = onQuitButton ? static_cast<QWidget *>(w.controls().Command1)
                                               : QApplication::focusWidget();
                target->setFocus();
                QTest::keyClick(target, k, m);
            };
        };
        QTest::newRow("click") << std::function<void(Form1 &)>([](Form1 &w) {
            QTest::mouseClick(w.controls().Command1, Qt::LeftButton);
        }) << true;
        QTest::newRow("Alt+E") << std::function<void(Form1 &)>(key(Qt::Key_E, Qt::AltModifier))
                               << true;
        QTest::newRow("Space on quit button")
            << std::function<void(Form1 &)>(key(Qt::Key_Space, {}, true)) << true;
        QTest::newRow("Enter on quit button")
            << std::function<void(Form1 &)>(key(Qt::Key_Return, {}, true)) << true;
        QTest::newRow("close box")
            << std::function<void(Form1 &)>([](Form1 &w) { w.close(); }) << true;
        QTest::newRow("Escape") << std::function<void(Form1 &)>(key(Qt::Key_Escape)) << false;
        QTest::newRow("Escape on quit button")
            << std::function<void(Form1 &)>(key(Qt::Key_Escape, {}, true)) << false;
        QTest::newRow("Enter on a force button")
            << std::function<void(Form1 &)>(key(Qt::Key_Return)) << false;
    }
    void quit()
    {
        QFETCH(std::function<void(Form1 &)>, act);
        QFETCH(bool, ends);
        // Exit code meaning the action did not end the run; it only has to differ from 0.
        constexpr int stillRunning = 7;
        // The zero delay runs the action once exec's event loop is turning. If the action ends the
        // run, exec returns 0; otherwise the inner timer ends it with 7 after 200 ms.
        QTimer::singleShot(0, window.get(), [&] {
            act(*window);
            QTimer::singleShot(200, [] { QCoreApplication::exit(stillRunning); });
        });
        // A run that ends must end with code 0.
        QCOMPARE(QApplication::exec(), ends ? 0 : stillRunning);
        // A run that goes on still shows force 0, the start-up selection, since none of these
        // actions selects another force.
        if (!ends)
            verifyShows(0);
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
