// The Windows window as the user meets it, through the Windows API and real input: the window
// and its controls as laid out, every force chosen with a real click, the keyboard of the
// dialog manager, and both ways to end the program.
// Arguments: the program file, the folder of the picture files the host build drew.
#include "expected/forcetable.h"
#include "expected/layout.h"
#include "running_window.h"

#include <doctest/doctest.h>

#include <array>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

using namespace win32test;

namespace {

// The resolution this run was started for (wine-run sets it in the prefix): the third
// argument, 96 dots per inch without one.
int wantedResolution()
{
    return testArguments().size() > 2 ? std::stoi(testArguments()[2]) : 96;
}

// The window shows force N: its button alone selected, its row, its banner on the screen.
void requireShows(const RunningProgram &app, int force)
{
    CAPTURE(force);
    REQUIRE(waitUntil(
        [&] { return app.selectedForce() == force && app.shownRow() == expectedRow(force); }));
    for (std::size_t column = 0; column < valueLabels.size(); ++column)
        CHECK(utf8(app.shownRow()[column]) == utf8(expectedRow(force)[column]));
    const RECT display = screenRect(app.control("imgBeaufort"));
    CHECK(waitUntil([&] { return captureScreen(display) == bannerFile(force); }));
    CHECK(app.shownHolder() == -1);
}

} // namespace

// The cases of the suite "resolution" also run at 120 and 144 dots per inch.
TEST_CASE("the window opens as laid out, centred, with force 0 shown" *
          doctest::test_suite("resolution"))
{
    REQUIRE(screenResolution() == wantedResolution());
    RunningProgram app(programFile());

    wchar_t title[64] = {};
    GetWindowTextW(app.window, title, 64);
    CHECK(utf8(title) == "Merivald - Quorvanek");

    const auto style = GetWindowLongW(app.window, GWL_STYLE);
    CHECK((style & WS_CAPTION) == WS_CAPTION);
    CHECK((style & WS_SYSMENU) != 0);
    CHECK((style & WS_MINIMIZEBOX) == 0);
    CHECK((style & WS_MAXIMIZEBOX) == 0);
    CHECK((style & WS_THICKFRAME) == 0);

    RECT client;
    GetClientRect(app.window, &client);
    CHECK(nearEnough(client.right, expected::pixels(expected::clientWidth, screenResolution())));
    CHECK(nearEnough(client.bottom, expected::pixels(expected::clientHeight, screenResolution())));

    RECT outer, workArea;
    GetWindowRect(app.window, &outer);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    CHECK(std::abs((outer.left - workArea.left) - (workArea.right - outer.right)) <= 1);
    CHECK(std::abs((outer.top - workArea.top) - (workArea.bottom - outer.bottom)) <= 1);

    SUBCASE("every control of its kind, at its place, with its caption")
    {
        CHECK(app.children.size() == expected::layout.size());
        for (const auto &control : expected::layout) {
            CAPTURE(control.name);
            const HWND shown = app.control(control.name);
            REQUIRE(shown != nullptr);
            const bool hasFixedCaption = control.kind != expected::Kind::ImageBox &&
                                         !control.name.starts_with("Label") &&
                                         !control.caption.empty();
            if (hasFixedCaption || control.name == "Label1")
                CHECK(utf8(text(shown)) == utf8(wide(control.caption)));
            if (control.kind == expected::Kind::Label) // plain text: an "&" stays an "&"
                CHECK((GetWindowLongW(shown, GWL_STYLE) & SS_NOPREFIX) != 0);
        }
        CHECK(utf8(text(app.control("Label2"))).find("1.00") != std::string::npos);
        CHECK(!text(app.control("Label8")).empty());
    }

    SUBCASE("the logo shows whole, at its own size, from its place's top-left corner")
    {
        CHECK((captureScreen(screenRect(app.control("Image1"))) ==
               readBmp(pictureFolder() + L"/logo.bmp")));
    }

    SUBCASE("at first show the first force button has the focus and force 0 is shown")
    {
        CHECK(waitUntil([&] { return app.focus() == app.forceButton(0); }));
        requireShows(app, 0);
    }
}

// A font of the window's design, as this system resolves it: asked for as the window asks,
// with the family of its face.
struct Font {
    Font(const wchar_t *face, int hundredthsOfPoint, BYTE family)
    {
        const int height = -MulDiv(hundredthsOfPoint, screenResolution(), 7200);
        handle = CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | family, face);
    }
    explicit Font(HFONT stock) : handle(stock), owned(false) {}
    ~Font()
    {
        if (owned)
            DeleteObject(handle);
    }
    Font(const Font &) = delete;
    Font &operator=(const Font &) = delete;

    // The size of a text set in a box of the given width, broken between words.
    SIZE measure(const std::wstring &text, int width, bool wrap) const
    {
        const HDC screen = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(screen, handle);
        RECT r{0, 0, width, 0};
        DrawTextW(screen, text.c_str(), int(text.size()), &r,
                  DT_CALCRECT | DT_NOPREFIX | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);
        return {r.right, r.bottom};
    }
    int lineHeight() const
    {
        const HDC screen = GetDC(nullptr);
        const HGDIOBJ old = SelectObject(screen, handle);
        TEXTMETRICW metrics;
        GetTextMetricsW(screen, &metrics);
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);
        return metrics.tmHeight;
    }

    HFONT handle;
    bool owned = true;
};

// The fonts the window's design stores, for the heading and the value labels.
struct StoredFonts {
    Font value{L"MS Sans Serif", 1200, FF_SWISS};
    Font heading{L"Times New Roman", 2175, FF_ROMAN};
};

// Sets a font replacement in the prefix's registry, as a user of Wine may have done, and takes
// it out again.
class FontReplacement {
public:
    FontReplacement(const wchar_t *face, const wchar_t *replacement) : face(face)
    {
        const DWORD bytes = DWORD((std::wcslen(replacement) + 1) * sizeof(wchar_t));
        ok = RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                             nullptr) == ERROR_SUCCESS &&
             RegSetValueExW(handle, face, 0, REG_SZ, reinterpret_cast<const BYTE *>(replacement),
                            bytes) == ERROR_SUCCESS;
    }
    ~FontReplacement()
    {
        if (handle) {
            RegDeleteValueW(handle, face);
            RegCloseKey(handle);
        }
    }
    FontReplacement(const FontReplacement &) = delete;
    FontReplacement &operator=(const FontReplacement &) = delete;

    static bool exists(const wchar_t *face)
    {
        return RegGetValueW(HKEY_CURRENT_USER, key, face, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
               ERROR_SUCCESS;
    }

    bool ok = false;

private:
    static constexpr const wchar_t *key = LR"(Software\Wine\Fonts\Replacements)";
    const wchar_t *face;
    HKEY handle = nullptr;
};

// A new prefix has no Times New Roman, and users of Wine often replace it by its metric twin.
// The heading must look the same either way: in a serif face, not in the mapper's sans-serif
// default. The face of another process's font cannot be asked for, so its pixels tell.
TEST_CASE("the heading is the same with and without a replacement for Times New Roman")
{
    REQUIRE_FALSE(FontReplacement::exists(L"Times New Roman"));
    Picture plain;
    {
        RunningProgram app(programFile());
        plain = captureScreen(screenRect(app.control("Label1")));
    }
    FontReplacement replacement(L"Times New Roman", L"Liberation Serif");
    REQUIRE(replacement.ok);
    RunningProgram app(programFile());
    CHECK((captureScreen(screenRect(app.control("Label1"))) == plain));
}

TEST_CASE("every text fits its box in the faces this system resolves" *
          doctest::test_suite("resolution"))
{
    REQUIRE(screenResolution() == wantedResolution());
    RunningProgram app(programFile());
    const StoredFonts fonts;
    const Font defaultFont(HFONT(GetStockObject(DEFAULT_GUI_FONT)));
    // The boxes as the program placed them, each found near its place in the design.
    const auto box = [&](std::string_view name) {
        const HWND control = app.control(name);
        REQUIRE(control != nullptr);
        return clientRect(control);
    };

    for (int force = 0; force <= 12; ++force) {
        CAPTURE(force);
        const RECT description = box("Label3");
        const SIZE lines =
            fonts.value.measure(expectedRow(force)[0], description.right - description.left, true);
        CHECK(lines.cy <= 3 * fonts.value.lineHeight());
        CHECK(lines.cy <= description.bottom - description.top);
        for (std::size_t column = 1; column < valueLabels.size(); ++column) {
            CAPTURE(column);
            const RECT value = box(valueLabels[column]);
            CHECK(fonts.value.measure(expectedRow(force)[column], 0, false).cx <=
                  value.right - value.left);
        }
    }
    const RECT heading = box("Label1");
    const SIZE title = fonts.heading.measure(L"Quorvanek - Merivald", 0, false);
    CHECK(title.cx <= heading.right - heading.left);
    CHECK(title.cy <= heading.bottom - heading.top);

    // The controls without a font of their own: frame captions beside the frame's corners,
    // button captions beside the radio mark or within the button's edges.
    const int radioMark = GetSystemMetrics(SM_CXMENUCHECK) + 4, frameCorners = 2 * 8;
    for (const auto &control : expected::layout) {
        CAPTURE(control.name);
        const RECT place = box(control.name);
        const int width = place.right - place.left;
        const std::wstring caption = text(app.control(control.name));
        const int captionWidth = defaultFont.measure(caption, 0, false).cx;
        switch (control.kind) {
        case expected::Kind::Frame:
            CHECK(captionWidth + frameCorners <= width);
            break;
        case expected::Kind::OptionButton:
            CHECK(captionWidth + radioMark <= width);
            break;
        case expected::Kind::CommandButton:
            CHECK(captionWidth + 8 <= width);
            break;
        case expected::Kind::Label:
            if (control.name == "Label2" || control.name == "Label8")
                CHECK(captionWidth <= width);
            break;
        case expected::Kind::ImageBox:
            break;
        }
    }
}

// What a label of the window's design shows in its box: its text set in the font, each line
// centred and broken between words, dark blue on the dialog's face colour.
Picture labelAsSet(const Font &font, const std::wstring &text, const RECT &box)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    Picture picture{int(box.right - box.left), int(box.bottom - box.top), {}};
    picture.pixels = paintedPixels(
        picture.width, picture.height,
        std::uint32_t(GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face)), [&](HDC dc) {
            const HGDIOBJ old = SelectObject(dc, font.handle);
            SetTextColor(dc, RGB(0, 0, 128));
            SetBkMode(dc, TRANSPARENT);
            RECT r{0, 0, picture.width, picture.height};
            const int drawn = DrawTextW(dc, text.c_str(), int(text.size()), &r,
                                        DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
            SelectObject(dc, old);
            return drawn != 0;
        });
    return picture;
}

// The fonts follow the resolution: what the heading and the value labels show is their text
// set in their font as this process resolves it at the same resolution.
TEST_CASE("the heading and every force's values show in their fonts" *
          doctest::test_suite("resolution"))
{
    REQUIRE(screenResolution() == wantedResolution());
    RunningProgram app(programFile());
    const StoredFonts fonts;
    const auto checkShows = [&](std::string_view name, const Font &font, const std::wstring &text) {
        CAPTURE(name);
        const HWND label = app.control(name);
        REQUIRE(label != nullptr);
        const Picture wanted = labelAsSet(font, text, clientRect(label));
        CHECK(waitUntil([&] { return captureScreen(screenRect(label)) == wanted; }, 2000));
    };
    checkShows("Label1", fonts.heading, L"Quorvanek - Merivald");
    for (int force = 0; force <= 12; ++force) {
        CAPTURE(force);
        app.click(app.forceButton(force));
        requireShows(app, force);
        for (std::size_t column = 0; column < valueLabels.size(); ++column)
            checkShows(valueLabels[column], fonts.value, expectedRow(force)[column]);
    }
}

TEST_CASE("each force, chosen with a real click, shows its banner and its row")
{
    RunningProgram app(programFile());
    requireShows(app, 0);
    for (const int force : {12, 3, 8, 1, 10, 5, 0, 11, 6, 2, 9, 4, 7, 7, 12}) {
        app.click(app.forceButton(force));
        requireShows(app, force);
    }
}

TEST_CASE("the keyboard: arrows in the group, the Tab cycle, Enter and Escape end nothing")
{
    RunningProgram app(programFile());
    requireShows(app, 0);
    REQUIRE(waitUntil([&] { return app.focus() == app.forceButton(0); }));

    sendKeys({VK_RIGHT});
    requireShows(app, 1);
    sendKeys({VK_RIGHT});
    requireShows(app, 2);
    sendKeys({VK_LEFT});
    requireShows(app, 1);
    CHECK(app.focus() == app.forceButton(1));

    // Tab leaves the group for the quit button and comes back to the selected button.
    const HWND quit = app.control("Command1");
    sendKeys({VK_TAB});
    CHECK(waitUntil([&] { return app.focus() == quit; }));
    sendKeys({VK_TAB});
    CHECK(waitUntil([&] { return app.focus() == app.forceButton(1); }));
    sendKeys({VK_SHIFT, VK_TAB});
    CHECK(waitUntil([&] { return app.focus() == quit; }));
    sendKeys({VK_SHIFT, VK_TAB});
    CHECK(waitUntil([&] { return app.focus() == app.forceButton(1); }));

    // Enter and Escape on a force button end nothing: the arrow key after them still acts.
    sendKeys({VK_RETURN});
    sendKeys({VK_ESCAPE});
    sendKeys({VK_RIGHT});
    requireShows(app, 2);
    CHECK_FALSE(app.waitForExit(0).has_value());

    SUBCASE("Alt+E ends the program with status 0")
    {
        sendKeys({VK_MENU, 'E'});
        CHECK(app.waitForExit(10000) == 0u);
    }
    SUBCASE("Space on the focused quit button ends the program with status 0")
    {
        sendKeys({VK_TAB});
        REQUIRE(waitUntil([&] { return app.focus() == quit; }));
        sendKeys({VK_SPACE});
        CHECK(app.waitForExit(10000) == 0u);
    }
}

TEST_CASE("a click on the quit button ends the program with status 0")
{
    RunningProgram app(programFile());
    app.click(app.control("Command1"));
    CHECK(app.waitForExit(10000) == 0u);
}

TEST_CASE("the close box ends the program with status 0")
{
    RunningProgram app(programFile());
    app.click(app.forceButton(9));
    requireShows(app, 9);
    PostMessageW(app.window, WM_CLOSE, 0, 0);
    CHECK(app.waitForExit(10000) == 0u);
}
