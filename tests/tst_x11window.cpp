// The real program on a real X server under a real window manager: what the window manager
// makes of the window, what reaches the screen, real mouse and keyboard input, and the two
// ways to end the program. Starts Xvfb, a session bus and openbox, runs merivald with an empty
// home, reads the window back through Xlib and drives it with xdotool (XTEST), as a user would.
// Each way to resize the window is first shown to resize a plain window of the test's own.
#include "picturefiles.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <memory>
#include <optional>

#include <signal.h>

namespace {

constexpr QSize clientSize(702, 542);
constexpr QRect bannerDisplay(139, 184, 420, 80);
// The hidden banner holders lie here, partly outside the display; nothing else does.
constexpr QRect holderArea(248, 192, 428, 80);

// A child process that is ended by its id when the object goes: at the end of the test case,
// and when a check fails half-way.
class Child : public QProcess {
public:
    Child() { setProcessChannelMode(QProcess::ForwardedErrorChannel); }
    ~Child() override
    {
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(3000)) {
            kill();
            waitForFinished();
        }
    }
};

// Xlib's default handler ends the process on any protocol error; a window that vanishes
// between two requests must fail the test, not end it.
int lastXError = 0;
int recordXError(Display *, XErrorEvent *event)
{
    lastXError = event->error_code;
    return 0;
}

// Points the home and XDG folders in a process's environment at folders of their own inside
// folder, made here: home, config, cache, data, state and runtime, the last the owner's alone as
// the XDG specification asks. False if one cannot be made.
bool giveOwnHome(QProcessEnvironment &environment, const QString &folder)
{
    for (const auto &[variable, name] : {std::pair{"HOME", "home"},
                                         {"XDG_CONFIG_HOME", "config"},
                                         {"XDG_CACHE_HOME", "cache"},
                                         {"XDG_DATA_HOME", "data"},
                                         {"XDG_STATE_HOME", "state"},
                                         {"XDG_RUNTIME_DIR", "runtime"}}) {
        const QString path = folder + u'/' + QString::fromLatin1(name);
        if (!QDir().mkpath(path))
            return false;
        environment.insert(QString::fromLatin1(variable), path);
    }
    return QFile::setPermissions(folder + u"/runtime"_qs,
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct DisplayCloser {
    void operator()(Display *display) const { XCloseDisplay(display); }
};

// Whether a screenshot shows the part of a banner that begins at its pixel start, on a screen
// that draws each banner pixel as a square block of scale x scale pixels.
bool showsBanner(const QImage &shot, const QImage &banner, QPoint start, int scale)
{
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != banner.pixel(start.x() + x / scale, start.y() + y / scale))
                return false;
    return true;
}

// Which banner a screenshot shows, for the failure message.
QString describeBanner(const QImage &shot, QPoint start, int scale)
{
    for (int force = 0; force <= 12; ++force)
        if (showsBanner(shot, bannerFile(force), start, scale))
            return QStringLiteral("the banner of force %1").arg(force);
    return QStringLiteral("no banner");
}

} // namespace

class TestX11Window : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    Child server;
    // The display's session bus: every program started here talks to it and to no other.
    Child bus;
    QString busAddress;
    Child windowManager;
    std::unique_ptr<Display, DisplayCloser> display;
    QString displayName;

    // A window of the test's own that is never mapped: the window manager answers requests
    // about it (windowManagerCaughtUp), and the server stamps its property changes with the
    // server's time (serverTime).
    Window probe = 0;

    // One run of the program, with a home of its own.
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<Child> program;
    Window window = 0;

    // A plain window of the test's own that can be resized, while a resize row has it open.
    Window control = 0;

    Atom atom(const char *name) const { return XInternAtom(display.get(), name, False); }

    // A property of 32-bit items; empty when the window does not carry it.
    QList<unsigned long> property(Window w, const char *name, Atom type = AnyPropertyType) const
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char *data = nullptr;
        QList<unsigned long> items;
        if (XGetWindowProperty(display.get(), w, atom(name), 0, 1 << 20, False, type, &actualType,
                               &format, &count, &remaining, &data) == Success &&
            format == 32) {
            const auto *longs = reinterpret_cast<const unsigned long *>(data);
            items = QList<unsigned long>(longs, longs + count);
        }
        if (data)
            XFree(data);
        return items;
    }

    QString textProperty(Window w, const char *name) const
    {
        XTextProperty property{};
        QString text;
        if (XGetTextProperty(display.get(), w, &property, atom(name)) && property.value)
            text = QString::fromUtf8(reinterpret_cast<const char *>(property.value),
                                     qsizetype(property.nitems));
        if (property.value)
            XFree(property.value);
        return text;
    }

    // The client window of the program: it carries the program's process id and, where a
    // window manager runs, its WM_STATE, and is viewable.
    Window findProgramWindow(Window parent) const
    {
        Window root = 0, parentOfParent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display.get(), parent, &root, &parentOfParent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            const Window child = children[i];
            XWindowAttributes attributes{};
            const QList<unsigned long> pid = property(child, "_NET_WM_PID", XA_CARDINAL);
            if (!pid.isEmpty() && qint64(pid[0]) == program->processId() &&
                (windowManager.state() == QProcess::NotRunning ||
                 !property(child, "WM_STATE").isEmpty()) &&
                XGetWindowAttributes(display.get(), child, &attributes) &&
                attributes.map_state == IsViewable)
                found = child;
            else
                found = findProgramWindow(child);
        }
        if (children)
            XFree(children);
        return found;
    }

    // The client area's place on the screen.
    QRect clientGeometry(Window w) const
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display.get(), w, &attributes))
            return {};
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display.get(), w, attributes.root, 0, 0, &x, &y, &child);
        return QRect(x, y, attributes.width, attributes.height);
    }
    QRect clientGeometry() const { return clientGeometry(window); }

    // The part of a client rectangle, given in the program's own pixels, that lies on the screen:
    // in pixels of the client area on a screen scaled by scale.
    QRect onScreen(const QRect &rect, int scale = 1) const
    {
        const QRect screen(0, 0, DisplayWidth(display.get(), DefaultScreen(display.get())),
                           DisplayHeight(display.get(), DefaultScreen(display.get())));
        return QRect(rect.topLeft() * scale, rect.size() * scale)
            .intersected(screen.translated(-clientGeometry().topLeft()));
    }

    // What the screen shows of the client area within rect.
    QImage screenshot(const QRect &rect) const
    {
        XSync(display.get(), False);
        XImage *image = XGetImage(display.get(), window, rect.x(), rect.y(), rect.width(),
                                  rect.height(), AllPlanes, ZPixmap);
        if (!image)
            return {};
        QImage shot(rect.size(), QImage::Format_RGB32);
        // Xvfb runs at depth 24, eight bits a channel in 0xRRGGBB.
        const bool rgb =
            image->red_mask == 0xff0000 && image->green_mask == 0xff00 && image->blue_mask == 0xff;
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x)
                shot.setPixel(x, y, rgb ? QRgb(0xff000000 | XGetPixel(image, x, y)) : 0);
        XDestroyImage(image);
        return shot;
    }

    // The banner display shows exactly the banner file of the force, each of its pixels a
    // block of scale x scale screen pixels on a scaled screen, and no hidden holder shows
    // through beside it. Checks what lies on the screen; waits for the program to paint.
    void verifyBannerShown(int force, int scale = 1) const
    {
        const QImage expected = bannerFile(force);
        QVERIFY(!expected.isNull());
        const QRect shown = onScreen(bannerDisplay, scale);
        QVERIFY(!shown.isEmpty());
        const QPoint start = (shown.topLeft() - bannerDisplay.topLeft() * scale) / scale;
        QImage shot;
        const bool ok = QTest::qWaitFor([&] {
            shot = screenshot(shown);
            return showsBanner(shot, expected, start, scale);
        });
        QVERIFY2(ok, qPrintable(QStringLiteral("expected the banner of force %1, the screen "
                                               "shows %2")
                                    .arg(force)
                                    .arg(describeBanner(shot, start, scale))));

        // Right of and below the display, where the holders lie, only the window's background.
        const QRect area = onScreen(holderArea, scale);
        const QImage around = screenshot(area);
        const QRgb background = around.pixel(around.width() - 1, around.height() - 1);
        const QRect display = shown.translated(-area.topLeft());
        for (int y = 0; y < around.height(); ++y)
            for (int x = 0; x < around.width(); ++x)
                if (!display.contains(x, y) && around.pixel(x, y) != background)
                    QFAIL(qPrintable(QStringLiteral("a banner holder shows at (%1, %2)")
                                         .arg(x + area.x())
                                         .arg(y + area.y())));
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), displayName);
        environment.remove(QStringLiteral("XAUTHORITY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // The program's default run is on a plain X server: no desktop's theme, no other style.
        environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        environment.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
        // The display's own session bus, never a desktop's, and no accessibility bus of a
        // desktop's, which Qt would join directly.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        return environment;
    }

    void xdotool(const QStringList &arguments) const
    {
        Child tool;
        tool.setProcessEnvironment(environment());
        tool.start(QStringLiteral("xdotool"), arguments);
        QVERIFY2(tool.waitForFinished(10000), qPrintable(arguments.join(u' ')));
        QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
                 qPrintable(arguments.join(u' ')));
    }

    // Moves the pointer to a point given in client coordinates, then runs the xdotool
    // commands that follow, e.g. a click.
    void pointAt(QPoint point, const QStringList &then) const
    {
        const QPoint onScreen = clientGeometry().topLeft() + point;
        xdotool(QStringList{QStringLiteral("mousemove"), QString::number(onScreen.x()),
                            QString::number(onScreen.y())} +
                then);
    }

    void clickClient(QPoint point) const
    {
        pointAt(point, {QStringLiteral("click"), QStringLiteral("1")});
    }

    void key(const QString &keys) const { xdotool({QStringLiteral("key"), keys}); }

    // A request to the window manager about the window w, as pagers and title-bar buttons
    // send it.
    void sendToWindowManager(Window w, const char *message, std::array<long, 5> data) const
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = atom(message);
        event.xclient.format = 32;
        std::copy(data.begin(), data.end(), event.xclient.data.l);
        XSendEvent(display.get(), DefaultRootWindow(display.get()), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display.get());
    }
    void sendToWindowManager(const char *message, std::array<long, 5> data) const
    {
        sendToWindowManager(window, message, data);
    }

    // The time of the next change to the property of the probe window, 0 if none comes.
    Time probePropertyChanged(Atom name) const
    {
        Time time = 0;
        const bool changed = QTest::qWaitFor(
            [&] {
                XEvent event{};
                while (!time &&
                       XCheckTypedWindowEvent(display.get(), probe, PropertyNotify, &event))
                    if (event.xproperty.atom == name)
                        time = event.xproperty.time;
                return time != 0;
            },
            10000);
        return changed ? time : 0;
    }

    // The server's clock now, in milliseconds, as it stamps events.
    Time serverTime() const
    {
        const Atom clock = atom("MERIVALD_TEST_CLOCK");
        XChangeProperty(display.get(), probe, clock, XA_CARDINAL, 32, PropModeReplace, nullptr, 0);
        return probePropertyChanged(clock);
    }

    // Whether the window manager has handled every event that reached the server before the
    // call. It answers _NET_REQUEST_FRAME_EXTENTS for the probe window by setting
    // _NET_FRAME_EXTENTS there, and it handles its events in the order they come.
    bool windowManagerCaughtUp() const
    {
        XSync(display.get(), False);
        XEvent stale{};
        while (XCheckTypedWindowEvent(display.get(), probe, PropertyNotify, &stale))
            ;
        sendToWindowManager(probe, "_NET_REQUEST_FRAME_EXTENTS", {});
        return probePropertyChanged(atom("_NET_FRAME_EXTENTS")) != 0;
    }

    bool hasState(Window w, const char *state) const
    {
        return property(w, "_NET_WM_STATE").contains(atom(state));
    }

    // Real input through xdotool. It ends with a round trip to the server, so every event has
    // reached the window manager's queue when it returns.
    void input(const QStringList &commands) const
    {
        xdotool(commands + QStringList{QStringLiteral("getmouselocation")});
    }

    static QStringList moveTo(QPoint onScreen)
    {
        return {QStringLiteral("mousemove"), QString::number(onScreen.x()),
                QString::number(onScreen.y())};
    }

    // Presses the button at a point and drags it by (150, 120), holding the key if one is
    // named. openbox begins to resize with the first motion past its drag threshold and
    // resizes only with motion after that, so the drag takes two steps. It also folds the
    // motion events it has queued into one, so each step waits for the window manager to
    // handle the one before.
    void drag(QPoint from, const QString &button, const QString &heldKey = {}) const
    {
        input(moveTo(from));
        QVERIFY2(windowManagerCaughtUp(), "the window manager did not answer");
        QStringList press;
        if (!heldKey.isEmpty())
            press << QStringLiteral("keydown") << heldKey;
        press << QStringLiteral("mousedown") << button << moveTo(from + QPoint(10, 8));
        input(press);
        QVERIFY2(windowManagerCaughtUp(), "the window manager did not answer");
        QStringList release = moveTo(from + QPoint(150, 120));
        release << QStringLiteral("mouseup") << button;
        if (!heldKey.isEmpty())
            release << QStringLiteral("keyup") << heldKey;
        input(release);
    }

    // Two clicks at a point, both released within openbox's double-click time (its default,
    // 500 ms) by the server's clock, so that it takes them for a double click. A busy machine
    // may stretch them: then they are given again after a pause that keeps them from pairing
    // with the clicks before.
    void doubleClick(QPoint at) const
    {
        constexpr Time doubleClickTime = 500;
        input(moveTo(at));
        for (int attempt = 0; attempt < 5; ++attempt) {
            const Time before = serverTime();
            input({QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mouseup"),
                   QStringLiteral("1"), QStringLiteral("mousedown"), QStringLiteral("1"),
                   QStringLiteral("mouseup"), QStringLiteral("1")});
            const Time after = serverTime();
            if (before && after && after - before <= doubleClickTime)
                return;
            QTest::qWait(2 * doubleClickTime);
        }
        QFAIL("never two clicks within the double-click time");
    }

    // One attempt to resize the window w, as a row of resizeAttempt names it; done when the
    // window manager has handled it.
    void attemptResize(const QString &attempt, Window w) const
    {
        const QRect client = clientGeometry(w);
        const QList<unsigned long> frame = property(w, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        QCOMPARE(frame.size(), 4); // left, right, top, bottom
        if (attempt == u"configure") {
            XResizeWindow(display.get(), w, 1000, 800);
        } else if (attempt == u"maximise") {
            constexpr long add = 1, fromApplication = 1;
            sendToWindowManager(w, "_NET_WM_STATE",
                                {add, long(atom("_NET_WM_STATE_MAXIMIZED_VERT")),
                                 long(atom("_NET_WM_STATE_MAXIMIZED_HORZ")), fromApplication, 0});
        } else if (attempt == u"title bar") {
            doubleClick(client.topLeft() + QPoint(client.width() / 2, -int(frame[2]) / 2));
        } else if (attempt == u"drag") {
            drag(client.topLeft() + QPoint(client.width() - 1 + int(frame[1]),
                                           client.height() - 1 + int(frame[3])),
                 QStringLiteral("1"));
        } else {
            // openbox resizes with Alt and the right button anywhere in a window.
            drag(client.topLeft() + QPoint(client.width() - 20, client.height() - 20),
                 QStringLiteral("3"), QStringLiteral("alt"));
        }
        QVERIFY2(windowManagerCaughtUp(), "the window manager did not answer");
    }

    // A plain window of the test's own without limits to its size, managed like the program's
    // window. It lies clear of that window, which may come to the top at any time.
    void openControlWindow()
    {
        Display *d = display.get();
        const QPoint at(16, 16);
        control = XCreateSimpleWindow(d, DefaultRootWindow(d), at.x(), at.y(), 240, 160, 0, 0,
                                      WhitePixel(d, DefaultScreen(d)));
        XSizeHints hints{};
        hints.flags = USPosition;
        hints.x = at.x();
        hints.y = at.y();
        XSetWMNormalHints(d, control, &hints);
        XStoreName(d, control, "control");
        XMapWindow(d, control);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         XWindowAttributes attributes{};
                         return property(control, "_NET_FRAME_EXTENTS").size() == 4 &&
                                !property(control, "WM_STATE").isEmpty() &&
                                XGetWindowAttributes(d, control, &attributes) &&
                                attributes.map_state == IsViewable;
                     },
                     20000),
                 "the window manager never took the control window on");
        QVERIFY2(windowManagerCaughtUp(), "the window manager did not answer");
    }

    void closeControlWindow()
    {
        if (!control)
            return;
        XDestroyWindow(display.get(), control);
        control = 0;
        QVERIFY2(windowManagerCaughtUp(), "the window manager did not answer");
    }

    // openbox, with its own files kept away from the user's home; true once it manages the
    // screen.
    bool startWindowManager()
    {
        // A window manager that ran before may have left its mark on the root window.
        XDeleteProperty(display.get(), DefaultRootWindow(display.get()),
                        atom("_NET_SUPPORTING_WM_CHECK"));
        QProcessEnvironment environment = this->environment();
        if (!giveOwnHome(environment, scratch.filePath(u"openbox"_qs)))
            return false;
        windowManager.setProcessEnvironment(environment);
        windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        return QTest::qWaitFor(
            [this] {
                return !property(DefaultRootWindow(display.get()), "_NET_SUPPORTING_WM_CHECK")
                            .isEmpty();
            },
            20000);
    }

    // A session bus daemon for the test's display, listening in folder, with its home and XDG
    // folders in there too: the services it starts on demand, such as the accessibility bus,
    // write there and show on this display only. Returns its address; fails the test if it gives
    // none. Its log of the services it starts goes to a file there, shown only if it fails.
    QString startSessionBus(Child &daemon, const QString &folder) const
    {
        QProcessEnvironment environment = this->environment();
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!giveOwnHome(environment, folder)) {
            QTest::qFail("cannot make the bus's home folders", __FILE__, __LINE__);
            return {};
        }
        daemon.setProcessEnvironment(environment);
        const QString log = folder + u"/dbus-daemon.log"_qs;
        daemon.setProcessChannelMode(QProcess::SeparateChannels);
        daemon.setStandardErrorFile(log);
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--nopidfile"), QStringLiteral("--print-address"),
                      u"--address=unix:dir="_qs + folder});
        QString address;
        if (QTest::qWaitFor(
                [&] { return daemon.canReadLine() || daemon.state() == QProcess::NotRunning; },
                20000))
            address = QString::fromUtf8(daemon.readLine().trimmed());
        if (address.isEmpty()) {
            QFile output(log);
            output.open(QIODevice::ReadOnly);
            QTest::qFail(qPrintable(u"dbus-daemon gave no address: "_qs + daemon.errorString() +
                                    u"; "_qs + QString::fromUtf8(output.readAll())),
                         __FILE__, __LINE__);
        }
        return address;
    }

    // The process ids of the clients of the bus at address.
    static QList<uint> busClients(const QString &address)
    {
        const QString name = u"bus clients "_qs + address;
        QList<uint> clients;
        {
            const QDBusConnection connection = QDBusConnection::connectToBus(address, name);
            if (QDBusConnectionInterface *bus = connection.interface())
                for (const QString &client : bus->registeredServiceNames().value())
                    if (client.startsWith(u':'))
                        clients << bus->servicePid(client).value();
        }
        QDBusConnection::disconnectFromBus(name);
        return clients;
    }

    // Processes that carry the test's display in their environment: what the test started, and
    // what those started in turn, such as a bus launched for the display.
    QStringList processesOnDisplay() const
    {
        const QByteArray mark = "DISPLAY=" + displayName.toLatin1();
        QStringList found;
        for (const QString &pid : QDir(u"/proc"_qs).entryList(QDir::Dirs)) {
            bool isNumber = false;
            const qint64 id = pid.toLongLong(&isNumber);
            if (!isNumber || id == QCoreApplication::applicationPid() || id == server.processId())
                continue;
            QFile environ(u"/proc/"_qs + pid + u"/environ"_qs);
            if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(mark))
                continue;
            QFile name(u"/proc/"_qs + pid + u"/comm"_qs);
            found << pid + u' ' +
                         (name.open(QIODevice::ReadOnly)
                              ? QString::fromUtf8(name.readAll().trimmed())
                              : QString());
        }
        return found;
    }

    // The program, started with its home and XDG folders pointing at empty folders of its own,
    // and with the variables in extra and the command-line arguments given.
    void startProgram(const QProcessEnvironment &extra = {}, const QStringList &arguments = {})
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        QProcessEnvironment environment = this->environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QVERIFY(giveOwnHome(environment, home->path()));

        for (const QString &variable : extra.keys())
            environment.insert(variable, extra.value(variable));
        program = std::make_unique<Child>();
        program->setProcessEnvironment(environment);
        program->start(QStringLiteral(MERIVALD_PROGRAM), arguments);
        QVERIFY2(program->waitForStarted(), qPrintable(program->errorString()));
        QVERIFY2(QTest::qWaitFor(
                     [this] {
                         window = findProgramWindow(DefaultRootWindow(display.get()));
                         return window != 0 || program->state() == QProcess::NotRunning;
                     },
                     20000) &&
                     window,
                 "the program's window never appeared");
    }

    // What a plain Qt program gets on the desktop of the program's run, with the same
    // environment and the arguments given.
    QString desktopOfPlainQtProgram(const QStringList &arguments) const
    {
        QProcessEnvironment environment = program->processEnvironment();
        // GTK's accessibility bridge leaves two strings at the end; in a sanitizer build the
        // report of them would stand in the test's output.
        environment.insert(u"ASAN_OPTIONS"_qs, u"detect_leaks=0"_qs);
        Child plainProgram;
        plainProgram.setProcessEnvironment(environment);
        plainProgram.start(QStringLiteral(PLAIN_QT_PROGRAM), arguments);
        if (!plainProgram.waitForFinished(20000))
            return u"nothing, in 20 seconds"_qs;
        return QString::fromUtf8(plainProgram.readAllStandardOutput().trimmed());
    }

    // Files the program left in its home and XDG folders.
    QStringList writtenFiles() const
    {
        QStringList written;
        QDirIterator it(home->path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(home->path()).relativeFilePath(it.next());
            if (path.count(u'/') > 0) // the six folders themselves were made by the test
                written << path;
        }
        return written;
    }

private slots:
    void initTestCase()
    {
        for (const auto &[tool, package] : {std::pair{"Xvfb", "xvfb"},
                                            {"dbus-daemon", "dbus-daemon"},
                                            {"openbox", "openbox"},
                                            {"xdotool", "xdotool"}})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL(
                    qPrintable(QStringLiteral("%1 is missing: install the Debian package %2")
                                   .arg(QString::fromLatin1(tool), QString::fromLatin1(package))));
        QVERIFY(scratch.isValid());
        XSetErrorHandler(recordXError);

        // Xvfb picks a free display itself and writes its number to standard output.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY2(
            QTest::qWaitFor(
                [this] { return server.canReadLine() || server.state() == QProcess::NotRunning; },
                20000) &&
                server.canReadLine(),
            "Xvfb reported no display");
        displayName = u':' + QString::fromLatin1(server.readLine().trimmed());
        display.reset(XOpenDisplay(displayName.toLatin1().constData()));
        QVERIFY2(display, qPrintable(u"cannot open display "_qs + displayName));
        probe = XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), 0, 0, 1, 1, 0,
                                    0, 0);
        XSelectInput(display.get(), probe, PropertyChangeMask);

        const QString busFolder = scratch.filePath(u"bus"_qs);
        QVERIFY(QDir().mkdir(busFolder));
        busAddress = startSessionBus(bus, busFolder);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(startWindowManager());
    }

    // Nothing started for the display outlives the test: once the window manager and the bus
    // are ended, no process is left that carries the display.
    void cleanupTestCase()
    {
        if (displayName.isEmpty())
            return;
        for (Child *child : {&windowManager, &bus})
            if (child->state() != QProcess::NotRunning) {
                child->terminate();
                QVERIFY(child->waitForFinished(10000));
            }
        QStringList left;
        if (QTest::qWaitFor([&] { return (left = processesOnDisplay()).isEmpty(); }, 10000))
            return;
        for (const QString &process : left)
            ::kill(pid_t(process.section(u' ', 0, 0).toLongLong()), SIGKILL);
        QFAIL(qPrintable(u"still running for the display: "_qs + left.join(u", ")));
    }

    void init() { startProgram(); }

    void cleanup()
    {
        closeControlWindow();
        program.reset();
        home.reset();
        window = 0;
    }

    // What the window manager is told: caption, fixed size, no minimise or maximise, the
    // 32 x 32 icon, and where the window opens.
    void windowAsTheManagerSeesIt()
    {
        QCOMPARE(textProperty(window, "_NET_WM_NAME"), u"Merivald - Quorvanek"_qs);
        QCOMPARE(textProperty(window, "WM_NAME"), u"Merivald - Quorvanek"_qs);
        const QRect client = clientGeometry();
        QCOMPARE(client.size(), clientSize);

        XSizeHints hints{};
        long supplied = 0;
        QVERIFY(XGetWMNormalHints(display.get(), window, &hints, &supplied));
        QVERIFY((hints.flags & PMinSize) && (hints.flags & PMaxSize));
        QCOMPARE(QSize(hints.min_width, hints.min_height), clientSize);
        QCOMPARE(QSize(hints.max_width, hints.max_height), clientSize);

        // Motif hints: flags, functions, decorations. Without "all", the bits are what is
        // allowed; minimise and maximise must be neither allowed nor drawn.
        const QList<unsigned long> motif = property(window, "_MOTIF_WM_HINTS");
        QVERIFY(motif.size() >= 3);
        constexpr unsigned long functionsGiven = 1, decorationsGiven = 2, all = 1;
        constexpr unsigned long minimiseFunction = 8, maximiseFunction = 16;
        constexpr unsigned long minimiseBox = 32, maximiseBox = 64;
        QVERIFY(motif[0] & functionsGiven);
        QVERIFY(motif[0] & decorationsGiven);
        QVERIFY(!(motif[1] & (all | minimiseFunction | maximiseFunction)));
        QVERIFY(!(motif[2] & (all | minimiseBox | maximiseBox)));
        const QList<unsigned long> allowed = property(window, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY(!allowed.contains(atom("_NET_WM_ACTION_MAXIMIZE_HORZ")));
        QVERIFY(!allowed.contains(atom("_NET_WM_ACTION_MAXIMIZE_VERT")));
        QVERIFY(!allowed.contains(atom("_NET_WM_ACTION_RESIZE")));

        // _NET_WM_ICON: width, height and the pixels of each size, one after the other.
        // openbox puts its own 48 x 48 default there when the program brings none.
        const QList<unsigned long> icon = property(window, "_NET_WM_ICON", XA_CARDINAL);
        QStringList sizes;
        for (qsizetype at = 0; at + 2 <= icon.size(); at += 2 + icon[at] * icon[at + 1])
            sizes << QStringLiteral("%1 x %2").arg(icon[at]).arg(icon[at + 1]);
        QVERIFY2(sizes.contains(u"32 x 32"_qs),
                 qPrintable(u"window icon sizes: "_qs + sizes.join(u", ")));

        // Centred: the client area, or the frame around it, to within the frame's width.
        const QList<unsigned long> frame = property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        QCOMPARE(frame.size(), 4); // left, right, top, bottom
        const int screenWidth = DisplayWidth(display.get(), DefaultScreen(display.get()));
        const int screenHeight = DisplayHeight(display.get(), DefaultScreen(display.get()));
        const int offX = 2 * client.x() + client.width() - screenWidth;
        const int offY = 2 * client.y() + client.height() - screenHeight;
        QVERIFY2(qAbs(offX) <= int(qMax(frame[0], frame[1])) + 1 &&
                     qAbs(offY) <= int(qMax(frame[2], frame[3])) + 1,
                 qPrintable(QStringLiteral("client area at %1, %2 on a screen of %3 x %4")
                                .arg(client.x())
                                .arg(client.y())
                                .arg(screenWidth)
                                .arg(screenHeight)));
    }

    void resizeAttempt_data()
    {
        QTest::addColumn<QString>("attempt");
        QTest::newRow("configure request") << u"configure"_qs;
        QTest::newRow("window manager maximise") << u"maximise"_qs;
        QTest::newRow("double-click on the title bar") << u"title bar"_qs;
        QTest::newRow("drag the frame's corner") << u"drag"_qs;
        QTest::newRow("Alt and right-button drag") << u"alt drag"_qs;
    }
    void resizeAttempt()
    {
        QFETCH(QString, attempt);
        // The same attempt on a window that can be resized must resize it, or it proves
        // nothing about the program's window.
        openControlWindow();
        const QSize controlBefore = clientGeometry(control).size();
        attemptResize(attempt, control);
        if (QTest::currentTestFailed())
            return;
        const QSize controlAfter = clientGeometry(control).size();
        QVERIFY2(controlAfter.width() > controlBefore.width() &&
                     controlAfter.height() > controlBefore.height(),
                 qPrintable(QStringLiteral("the attempt left a window that can be resized at "
                                           "%1 x %2")
                                .arg(controlAfter.width())
                                .arg(controlAfter.height())));
        if (attempt == u"maximise" || attempt == u"title bar")
            QVERIFY2(hasState(control, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                         hasState(control, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                     "the attempt did not maximise the control window");
        closeControlWindow();

        attemptResize(attempt, window);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(clientGeometry().size(), clientSize);
        QVERIFY(!hasState(window, "_NET_WM_STATE_MAXIMIZED_VERT"));
        QVERIFY(!hasState(window, "_NET_WM_STATE_MAXIMIZED_HORZ"));
        verifyBannerShown(0);
    }

    // What reaches the screen: force 0 from the start, then what a real click and a real arrow
    // key choose; the hidden holders never show.
    void bannerOnScreen()
    {
        verifyBannerShown(0);
        constexpr QPoint frame1(35, 104);
        constexpr int force = 11;
        clickClient(frame1 + QPoint(24 + 48 * force + 8, 24 + 12));
        verifyBannerShown(force);
        key(QStringLiteral("Right"));
        verifyBannerShown(force + 1);
    }

    // At first show the window shows force 0, whether or not a window manager activates it:
    // force 0's banner, pixel for pixel (each pixel a sharp square block at whole-number scale
    // factors), and its button selected and row 0's texts, as the user's own choice of force 0
    // shows them. It opens centred where it fits the screen, else with its frame at the top left.
    void firstShow_data()
    {
        QTest::addColumn<bool>("managed");
        QTest::addColumn<int>("scale");
        QTest::newRow("openbox") << true << 1;
        QTest::newRow("no window manager") << false << 1;
        QTest::newRow("openbox, scale factor 2") << true << 2;
        QTest::newRow("no window manager, scale factor 3") << false << 3;
    }
    void firstShow()
    {
        QFETCH(bool, managed);
        QFETCH(int, scale);
        program.reset();
        if (!managed) {
            windowManager.terminate();
            QVERIFY(windowManager.waitForFinished(10000));
        }
        const auto restoreWindowManager = qScopeGuard([&] {
            if (!managed && !startWindowManager())
                qWarning("openbox did not start again");
        });
        QProcessEnvironment scaled;
        scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        startProgram(scaled);

        verifyBannerShown(0, scale);

        const QRect client = clientGeometry();
        QCOMPARE(client.size(), clientSize * scale);
        QList<unsigned long> frame{0, 0, 0, 0}; // left, right, top, bottom
        if (managed)
            frame = property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        QCOMPARE(frame.size(), 4);
        const QRect outer =
            client.adjusted(-int(frame[0]), -int(frame[2]), int(frame[1]), int(frame[3]));
        const QSize screen(DisplayWidth(display.get(), DefaultScreen(display.get())),
                           DisplayHeight(display.get(), DefaultScreen(display.get())));
        if (QRect(QPoint(), screen).contains(QRect(QPoint(), client.size()))) {
            QVERIFY(qAbs(2 * client.x() + client.width() - screen.width()) <=
                    int(qMax(frame[0], frame[1])) + 1);
            QVERIFY(qAbs(2 * client.y() + client.height() - screen.height()) <=
                    int(qMax(frame[2], frame[3])) + 1);
        } else {
            QCOMPARE(outer.topLeft(), QPoint(0, 0));
        }

        // Force buttons and value fields as at first show, then after the user chose force 1
        // and force 0 again, with the pointer moved off the controls.
        const QRect fields = onScreen(QRect(0, 104, 702, 364), scale);
        const QImage atFirstShow = screenshot(fields);
        constexpr QPoint option0(35 + 24 + 8, 104 + 24 + 12);
        clickClient((option0 + QPoint(48, 0)) * scale);
        verifyBannerShown(1, scale);
        clickClient(option0 * scale);
        verifyBannerShown(0, scale);
        pointAt(QPoint(4, 4), {});
        QVERIFY2(QTest::qWaitFor([&] { return screenshot(fields) == atFirstShow; }),
                 "force buttons or value fields differ from force 0 chosen by the user");
    }

    // On a foreign desktop the client area is the same as on a plain X server, pixel for pixel:
    // under the GTK platform theme with a dark colour scheme and a large font, and under Qt's
    // options for another style and right-to-left layout. A plain Qt program, run with the same
    // environment and arguments, shows that each desktop is foreign indeed.
    void ownLookOnForeignDesktop_data()
    {
        QTest::addColumn<QString>("gtkSettings");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("GTK theme, dark, 14 pt") << u"[Settings]\n"
                                                   "gtk-theme-name=Adwaita-dark\n"
                                                   "gtk-application-prefer-dark-theme=1\n"
                                                   "gtk-font-name=DejaVu Sans 14\n"_qs
                                                << QStringList();
        QTest::newRow("-style windows -reverse")
            << QString() << QStringList{u"-style"_qs, u"windows"_qs, u"-reverse"_qs};
    }
    void ownLookOnForeignDesktop()
    {
        QFETCH(QString, gtkSettings);
        QFETCH(QStringList, arguments);
        // Both runs start with the pointer off the window, so no control shows it hovering.
        program.reset();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        startProgram();
        verifyBannerShown(0);
        const QRect client(QPoint(), clientSize);
        const QImage plain = screenshot(client);
        const QString plainDesktop = desktopOfPlainQtProgram({});

        QTemporaryDir config;
        QProcessEnvironment desktop;
        if (!gtkSettings.isEmpty()) {
            QVERIFY(QDir(config.path()).mkpath(u"gtk-3.0"_qs));
            QFile settings(config.filePath(u"gtk-3.0/settings.ini"_qs));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(gtkSettings.toUtf8());
            settings.close();
            desktop.insert(u"QT_QPA_PLATFORMTHEME"_qs, u"gtk3"_qs);
            desktop.insert(u"XDG_CONFIG_HOME"_qs, config.path());
        }
        program.reset();
        startProgram(desktop, arguments);
        const QString foreignDesktop = desktopOfPlainQtProgram(arguments);
        qInfo("a plain Qt program gets %s here, %s on a plain X server", qPrintable(foreignDesktop),
              qPrintable(plainDesktop));
        QVERIFY2(foreignDesktop != plainDesktop, "the desktop is not foreign");

        verifyBannerShown(0);
        QImage shot;
        if (QTest::qWaitFor([&] { return (shot = screenshot(client)) == plain; }))
            return;
        int differing = 0;
        QRect where;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != plain.pixel(x, y)) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
        QFAIL(qPrintable(QStringLiteral("%1 of %2 pixels differ, within %3 x %4 at %5, %6")
                             .arg(differing)
                             .arg(shot.width() * shot.height())
                             .arg(where.width())
                             .arg(where.height())
                             .arg(where.x())
                             .arg(where.y())));
    }

    // The program talks to the display's session bus and to no other: not to a desktop's
    // session or accessibility bus in the environment the test runs in, and not to a bus that
    // the D-Bus library would launch for the display where none is named.
    void sessionBusOfItsOwn_data()
    {
        QTest::addColumn<bool>("desktopBus");
        QTest::newRow("no bus around the test") << false;
        QTest::newRow("a desktop's bus around the test") << true;
    }
    void sessionBusOfItsOwn()
    {
        QFETCH(bool, desktopBus);
        program.reset();
        QTemporaryDir desktopFolder;
        Child desktop;
        QString desktopAddress;
        const QProcessEnvironment around = QProcessEnvironment::systemEnvironment();
        const auto restore = qScopeGuard([&] {
            for (const char *variable : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"})
                if (around.contains(QString::fromLatin1(variable)))
                    qputenv(variable, around.value(QString::fromLatin1(variable)).toUtf8());
                else
                    qunsetenv(variable);
        });
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("AT_SPI_BUS_ADDRESS");
        if (desktopBus) {
            desktopAddress = startSessionBus(desktop, desktopFolder.path());
            if (QTest::currentTestFailed())
                return;
            qputenv("DBUS_SESSION_BUS_ADDRESS", desktopAddress.toUtf8());
            qputenv("AT_SPI_BUS_ADDRESS", desktopAddress.toUtf8());
        }
        startProgram();
        verifyBannerShown(0);

        const uint id = uint(program->processId());
        const bool onDisplayBus =
            QTest::qWaitFor([&] { return busClients(busAddress).contains(id); });
        QVERIFY2(!desktopBus || !busClients(desktopAddress).contains(id),
                 "the program is a client of the desktop's bus");
        QVERIFY2(onDisplayBus, "the program is no client of the display's session bus");
    }

    // Both ways to end the program end it at once with status 0, after choices made with
    // mouse and keyboard, and leave nothing behind in its home.
    void quit_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Alt+E presses the quit button") << u"alt+e"_qs;
        QTest::newRow("the window manager closes the window") << u"close"_qs;
    }
    void quit()
    {
        QFETCH(QString, how);
        verifyBannerShown(0);
        clickClient(QPoint(35 + 24 + 48 * 5 + 8, 104 + 24 + 12));
        key(QStringLiteral("Left"));
        verifyBannerShown(4);

        QElapsedTimer clock;
        if (how == u"alt+e") {
            clock.start();
            key(QStringLiteral("alt+e"));
        } else {
            constexpr long fromApplication = 1;
            clock.start();
            sendToWindowManager("_NET_CLOSE_WINDOW", {CurrentTime, fromApplication, 0, 0, 0});
        }
        // It ends at once; how soon is reported, not asserted, so that a loaded machine does
        // not fail the run: the bound only tells a hang from an end.
        QVERIFY2(program->waitForFinished(10000), "still running ten seconds later");
        qInfo("ended after %lld ms", clock.elapsed());
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);

        const QStringList written = writtenFiles();
        qInfo("written to home and XDG folders: %s",
              written.isEmpty() ? "nothing" : qPrintable(written.join(u", ")));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(u", ")));
    }
};

QTEST_GUILESS_MAIN(TestX11Window)
#include "tst_x11window.moc"
