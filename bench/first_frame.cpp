// Times a program from its start to its first frame on the X display in DISPLAY: the first
// drawing into one of its top-level windows after that window was exposed (seen through the
// DAMAGE extension, so the program needs no hook). Then closes the window as a window manager
// would (WM_DELETE_WINDOW), waits for the program to end and prints the milliseconds.
// Usage: first_frame <program> [arguments]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Windows can vanish between two requests; that is no reason to stop.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

bool waitForEvent(Display *display, std::chrono::steady_clock::time_point deadline)
{
    while (!XPending(display)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    return true;
}

int endProgram(pid_t pid)
{
    for (int tries = 0; tries < 100; ++tries) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 137;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame <program> [arguments]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    std::set<Window> exposed;
    Window shown = 0;
    const auto deadline = start + std::chrono::seconds(30);
    while (!shown && waitForEvent(display, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            XSelectInput(display, event.xcreatewindow.window, ExposureMask);
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (event.type == Expose) {
            exposed.insert(event.xexpose.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (exposed.count(damage.drawable))
                shown = damage.drawable;
        }
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    if (!shown) {
        std::fprintf(stderr, "first_frame: %s showed no frame\n", argv[1]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }

    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = shown;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, shown, False, NoEventMask, &close);
    XFlush(display);
    const int status = endProgram(pid);
    XCloseDisplay(display);
    if (status != 0) {
        std::fprintf(stderr, "first_frame: %s ended with status %d\n", argv[1], status);
        return 1;
    }
    std::printf("%.2f\n", elapsed.count());
    return 0;
}
