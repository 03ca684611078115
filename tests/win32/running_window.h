// The Windows program as the window tests meet it: started as a process of its own, its window
// and controls found through the Windows API, driven with real input (SendInput) and read back
// from the screen. The controls are found by what the user sees (kind, place, caption), never
// by the program's own identifiers.
#pragma once

#include "expected/forcetable.h"
#include "expected/layout.h"
#include "wintest.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace win32test {

// Polls until the condition holds; the tests wait for evidence, not for a fixed time.
template <typename Condition>
bool waitUntil(Condition condition, DWORD timeoutMs = 10000)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (GetTickCount64() > end)
            return false;
        Sleep(2);
    }
    return true;
}

inline std::wstring className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

inline std::wstring text(HWND window)
{
    std::wstring buffer(1024, L'\0');
    const auto length = SendMessageW(window, WM_GETTEXT, buffer.size(), LPARAM(buffer.data()));
    buffer.resize(std::size_t(length));
    return buffer;
}

// What kind of control a child window is, read from its class and style.
inline std::optional<expected::Kind> kindOf(HWND control)
{
    const auto style = GetWindowLongW(control, GWL_STYLE);
    const std::wstring cls = className(control);
    if (cls == L"Button") {
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            return expected::Kind::Frame;
        case BS_AUTORADIOBUTTON:
        case BS_RADIOBUTTON:
            return expected::Kind::OptionButton;
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return expected::Kind::CommandButton;
        }
    } else if (cls == L"Static") {
        return (style & SS_TYPEMASK) == SS_BITMAP ? expected::Kind::ImageBox
                                                  : expected::Kind::Label;
    }
    return std::nullopt;
}

// A control's rectangle in its window's client area.
inline RECT clientRect(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT *>(&r), 2);
    return r;
}

// The screen's resolution in dots per inch, as this process and the program it starts get
// it from the prefix.
inline int screenResolution()
{
    static const int dpi = [] {
        const HDC screen = GetDC(nullptr);
        const int y = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return y;
    }();
    return dpi;
}

// An expected control's rectangle in the window's client area, in pixels at the screen's
// resolution: its twips from the client area's corner, converted. An image box is as large as
// its picture, which keeps its own size: 15 twips a pixel at any resolution.
inline RECT expectedRect(const expected::ControlLayout &control)
{
    const int dpi = screenResolution();
    int left = control.left, top = control.top;
    if (control.container != "Form1") {
        const auto &frame = expected::controlNamed(control.container);
        left += frame.left;
        top += frame.top;
    }
    const int sizeDpi = control.kind == expected::Kind::ImageBox ? 96 : dpi;
    const int x = expected::pixels(left, dpi), y = expected::pixels(top, dpi);
    return {x, y, x + expected::pixels(control.width, sizeDpi),
            y + expected::pixels(control.height, sizeDpi)};
}

// How far a place or size on the screen may lie from the twips converted to the nearest
// pixel. At 96 dots per inch not at all. Elsewhere the toolkit converts from whole pixels:
// the frames' 146.7 x 66.7 pixels are 147 x 67 before they are converted.
inline int allowedOffset()
{
    return screenResolution() == 96 ? 0 : 1;
}

inline bool nearEnough(int shown, int wanted)
{
    return std::abs(shown - wanted) <= allowedOffset();
}

// A rectangle's place and size each within the allowed offset of the expected ones.
inline bool nearEnough(const RECT &shown, const RECT &wanted)
{
    return nearEnough(shown.left, wanted.left) && nearEnough(shown.top, wanted.top) &&
           nearEnough(shown.right - shown.left, wanted.right - wanted.left) &&
           nearEnough(shown.bottom - shown.top, wanted.bottom - wanted.top);
}

// 0x00RRGGBB pixels, row by row from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const Picture &) const = default;
};

// A 24-bit bitmap file as the build wrote it.
inline Picture readBmp(const std::wstring &path)
{
    const std::vector<unsigned char> bytes = fileBytes(path);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        throw std::runtime_error("cannot read the bitmap " + utf8(path));
    const auto u32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                             bytes[at + 3] << 24);
    };
    Picture picture{int(u32(18)), int(u32(22)), {}};
    const std::size_t offset = u32(10), stride = (std::size_t(picture.width) * 3 + 3) / 4 * 4;
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t row = offset + std::size_t(picture.height - 1 - y) * stride;
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t p = row + std::size_t(x) * 3;
            picture.pixels.push_back(
                std::uint32_t(bytes[p + 2] << 16 | bytes[p + 1] << 8 | bytes[p]));
        }
    }
    return picture;
}

// What the screen shows in a rectangle of screen coordinates.
inline Picture captureScreen(const RECT &r)
{
    Picture picture{int(r.right - r.left), int(r.bottom - r.top), {}};
    picture.pixels = paintedPixels(picture.width, picture.height, 0, [&](HDC dc) {
        const HDC screen = GetDC(nullptr);
        const BOOL copied =
            BitBlt(dc, 0, 0, picture.width, picture.height, screen, r.left, r.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
        return copied != FALSE;
    });
    return picture;
}

// Banner N as the host build wrote it.
inline const Picture &bannerFile(int force)
{
    static std::array<Picture, 13> banners;
    Picture &banner = banners.at(std::size_t(force));
    if (banner.pixels.empty())
        banner = readBmp(pictureFolder() + L"/banner" + std::to_wstring(force) + L".bmp");
    return banner;
}

// The value labels, in the order of the force table's columns.
constexpr std::array valueLabels{"Label3", "Label4", "Label5", "Label6", "Label7"};

// Row N of the force table as the value labels must show it.
inline std::array<std::wstring, 5> expectedRow(int force)
{
    std::array<std::wstring, 5> row;
    for (std::size_t column = 0; column < row.size(); ++column)
        row[column] = wide(expected::forceRows.at(std::size_t(force))[column]);
    return row;
}

inline RECT screenRect(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    return r;
}

// Real input, as the user gives it.
inline void sendKeys(std::initializer_list<WORD> chord)
{
    std::vector<INPUT> inputs;
    for (const WORD key : chord)
        inputs.push_back({INPUT_KEYBOARD, {.ki = {key, 0, 0, 0, 0}}});
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key)
        inputs.push_back({INPUT_KEYBOARD, {.ki = {*key, 0, KEYEVENTF_KEYUP, 0, 0}}});
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

inline void clickAt(POINT screen)
{
    const LONG x = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    const LONG y = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    const DWORD move = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT inputs[3] = {{INPUT_MOUSE, {.mi = {x, y, 0, move, 0, 0}}},
                       {INPUT_MOUSE, {.mi = {x, y, 0, move | MOUSEEVENTF_LEFTDOWN, 0, 0}}},
                       {INPUT_MOUSE, {.mi = {x, y, 0, move | MOUSEEVENTF_LEFTUP, 0, 0}}}};
    SendInput(3, inputs, sizeof(INPUT));
}

// The program started as a process of its own; ended when the test is done with it.
class RunningProgram {
public:
    explicit RunningProgram(const std::wstring &program)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + program + L"\"";
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process))
            throw std::runtime_error("cannot start " + utf8(program));
        WaitForInputIdle(process.hProcess, 20000);
        waitUntil([&] { return (window = findWindow()) != nullptr; }, 20000);
        if (!window)
            throw std::runtime_error("the program shows no window");
        for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            children.push_back(c);
        for (std::size_t i = 0; i < expected::layout.size(); ++i)
            controls[i] = findControl(expected::layout[i]);
        SetForegroundWindow(window);
        waitUntil([&] { return GetForegroundWindow() == window; });
    }
    ~RunningProgram()
    {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process.hProcess, 99);
            WaitForSingleObject(process.hProcess, 10000);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    HWND window = nullptr;
    std::vector<HWND> children; // in stacking order

    // The child that shows an expected control: same kind and place and, where the place is
    // shared, the same caption. Found once, when the window first shows.
    HWND control(std::string_view name) const
    {
        return controls[std::size_t(&expected::controlNamed(name) - expected::layout.data())];
    }

    HWND forceButton(int force) const { return control("Option" + std::to_string(force)); }

    HWND focus() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process.dwThreadId, &info);
        return info.hwndFocus;
    }

    // The number of the selected force button, or -1 for none; -2 for more than one.
    int selectedForce() const
    {
        int selected = -1;
        for (int force = 0; force <= 12; ++force) {
            if (SendMessageW(forceButton(force), BM_GETCHECK, 0, 0) == BST_CHECKED)
                selected = selected == -1 ? force : -2;
        }
        return selected;
    }

    // What the value labels show.
    std::array<std::wstring, 5> shownRow() const
    {
        std::array<std::wstring, 5> shown;
        for (std::size_t column = 0; column < shown.size(); ++column)
            shown[column] = text(control(valueLabels[column]));
        return shown;
    }

    // The number of a banner holder that shows, or -1 while all stay hidden.
    int shownHolder() const
    {
        for (int force = 0; force <= 12; ++force) {
            if (IsWindowVisible(control("imgSt" + std::to_string(force))))
                return force;
        }
        return -1;
    }

    void click(HWND control) const
    {
        RECT r = screenRect(control);
        clickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }

    HANDLE processHandle() const { return process.hProcess; }

    std::optional<DWORD> waitForExit(DWORD timeoutMs) const
    {
        if (WaitForSingleObject(process.hProcess, timeoutMs) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        return code;
    }

private:
    HWND findControl(const expected::ControlLayout &wanted) const
    {
        for (const HWND c : children) {
            if (kindOf(c) == wanted.kind && nearEnough(clientRect(c), expectedRect(wanted)) &&
                (wanted.kind != expected::Kind::OptionButton || text(c) == wide(wanted.caption)))
                return c;
        }
        return nullptr;
    }

    struct WindowSearch {
        DWORD processId;
        HWND found;
    };

    static BOOL CALLBACK checkWindow(HWND window, LPARAM search)
    {
        auto *s = reinterpret_cast<WindowSearch *>(search);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != s->processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
            return TRUE;
        s->found = window;
        return FALSE;
    }

    // The program's visible top-level window.
    HWND findWindow() const
    {
        WindowSearch search{process.dwProcessId, nullptr};
        EnumWindows(checkWindow, LPARAM(&search));
        return search.found;
    }

    PROCESS_INFORMATION process{};
    std::array<HWND, expected::layout.size()> controls{};
};

} // namespace win32test
