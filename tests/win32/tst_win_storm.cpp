// A seeded storm of real clicks and keys against the Windows window; after every event the
// window shows exactly the force of its one selected button, every holder stays hidden and
// the size stays fixed. A failure names the seed and the event.
// Arguments: the program file, the folder of the picture files the host build drew. The seed
// can be set with MERIVALD_STORM_SEED.
#include "running_window.h"

#include <doctest/doctest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

using namespace win32test;

namespace {

constexpr int eventCount = 2000;
constexpr std::uint32_t defaultSeed = 20240611;

struct Key {
    WORD code;
    bool shift;
    const char *name;
};
// Every key a user may press in the window but the access key of the quit button (E, with or
// without Alt, presses it wherever the focus is on a button).
constexpr std::array keys{
    Key{VK_LEFT, false, "Left"},   Key{VK_RIGHT, false, "Right"},  Key{VK_UP, false, "Up"},
    Key{VK_DOWN, false, "Down"},   Key{VK_TAB, false, "Tab"},      Key{VK_TAB, true, "Shift+Tab"},
    Key{VK_SPACE, false, "Space"}, Key{VK_RETURN, false, "Enter"}, Key{VK_ESCAPE, false, "Escape"},
    Key{VK_HOME, false, "Home"},   Key{VK_END, false, "End"},      Key{'A', false, "A"},
    Key{'B', true, "Shift+B"},     Key{'Q', false, "Q"},           Key{'Z', true, "Shift+Z"},
};

// What is wrong with the window now, with the force of the selected button, or nothing.
std::string fault(const RunningProgram &app, int force)
{
    RECT client;
    GetClientRect(app.window, &client);
    if (client.right != expected::pixels(expected::clientWidth) ||
        client.bottom != expected::pixels(expected::clientHeight))
        return "the window's size changed";
    if (force == -1)
        return "no force button selected";
    if (force == -2)
        return "two force buttons selected";
    if (app.shownRow() != expectedRow(force))
        return "force " + std::to_string(force) + " selected, the values of another shown";
    if (const int holder = app.shownHolder(); holder != -1)
        return "banner holder " + std::to_string(holder) + " shown";
    if (captureScreen(screenRect(app.control("imgBeaufort"))) != bannerFile(force))
        return "force " + std::to_string(force) + " selected, another banner shown";
    return {};
}

} // namespace

TEST_CASE("a storm of real clicks and keys leaves the window showing the chosen force")
{
    const char *seedText = std::getenv("MERIVALD_STORM_SEED");
    const std::uint32_t seed =
        seedText ? std::uint32_t(std::strtoul(seedText, nullptr, 10)) : defaultSeed;
    RunningProgram app(programFile());
    const auto report = [&](int number, const std::string &event, const std::string &problem) {
        FAIL("seed " << seed << ", event " << number << " (" << event << "): " << problem);
    };
    if (!waitUntil([&] { return fault(app, app.selectedForce()).empty(); }))
        return report(0, "first show", fault(app, app.selectedForce()));
    const HWND quit = app.control("Command1");

    RECT client;
    GetClientRect(app.window, &client);
    MapWindowPoints(app.window, HWND_DESKTOP, reinterpret_cast<POINT *>(&client), 2);
    const RECT quitButton = screenRect(quit);

    // What the window must show after each event, as a Windows user expects the dialog
    // manager to act: the selected force, and whether the focus is on it or on the quit button.
    struct Expected {
        int force = 0;
        bool onQuitButton = false;
    } model;
    const auto matches = [&] {
        const int force = app.selectedForce();
        return force == model.force &&
               app.focus() == (model.onQuitButton ? quit : app.forceButton(model.force)) &&
               fault(app, force).empty();
    };
    const auto state = [&] {
        const int force = app.selectedForce();
        const std::string problem = fault(app, force);
        return "expected force " + std::to_string(model.force) + " with the focus on " +
               (model.onQuitButton ? "the quit button" : "its button") + "; found force " +
               std::to_string(force) +
               (app.focus() == quit ? " with the focus on the quit button" : "") +
               (problem.empty() ? "" : "; " + problem);
    };

    std::mt19937 random(seed);
    std::array<int, 13> timesShown{};
    int quitButtonFocused = 0;
    for (int number = 1; number <= eventCount; ++number) {
        std::string event;
        if (random() % 2) {
            POINT point;
            do
                point = {client.left + LONG(random() % 702), client.top + LONG(random() % 542)};
            while (PtInRect(&quitButton, point));
            event = "click at " + std::to_string(point.x - client.left) + ", " +
                    std::to_string(point.y - client.top);
            clickAt(point);
            for (int force = 0; force <= 12; ++force) {
                const RECT button = screenRect(app.forceButton(force));
                if (PtInRect(&button, point))
                    model = {force, false};
            }
        } else {
            // Space and Enter would press the quit button while it has the focus.
            Key key;
            do
                key = keys[random() % keys.size()];
            while (model.onQuitButton && (key.code == VK_SPACE || key.code == VK_RETURN));
            event = std::string("key ") + key.name;
            if (key.shift)
                sendKeys({VK_SHIFT, key.code});
            else
                sendKeys({key.code});
            if (key.code == VK_TAB)
                model.onQuitButton = !model.onQuitButton;
            else if (!model.onQuitButton && (key.code == VK_RIGHT || key.code == VK_DOWN))
                model.force = (model.force + 1) % 13; // the group wraps around
            else if (!model.onQuitButton && (key.code == VK_LEFT || key.code == VK_UP))
                model.force = (model.force + 12) % 13;
        }

        if (!waitUntil(matches, 5000)) {
            if (app.waitForExit(0))
                return report(number, event, "the program ended");
            return report(number, event, state());
        }
        ++timesShown[std::size_t(model.force)];
        quitButtonFocused += model.onQuitButton;
    }
    // Every event has been handled: the window still shows what the last one left.
    if (!waitUntil(matches, 5000) || app.waitForExit(0))
        return report(eventCount, "after the storm", state());

    std::string shown;
    for (const int times : timesShown)
        shown += " " + std::to_string(times);
    MESSAGE("seed " << seed << "; events after which force 0 ... 12 was shown:" << shown
                    << "; with the focus on the quit button: " << quitButtonFocused);
    // A storm that never reached every force or the quit button's focus proves little.
    CHECK(std::ranges::none_of(timesShown, [](int times) { return times == 0; }));
    CHECK(quitButtonFocused > 0);
}
