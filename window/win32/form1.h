// Merivald's one window on Windows: the thirteen Beaufort force buttons, the banner of the
// chosen force and its five values. The controls are Windows' own (BUTTON and STATIC), built
// from the table generated from form1.ui; the dialog manager gives the keyboard. This class
// holds the handlers.
#pragma once

#include "definition.h"

#include <windows.h>

#include <memory>
#include <type_traits>
#include <vector>

class Form1 {
public:
    // Builds and shows the window and runs its message loop until the program ends; returns
    // the program's exit code.
    static int run(HINSTANCE instance, int showCommand);

private:
    // The screen's resolution. The window definition's places and sizes are pixels at 96 dots
    // per inch; the window lays itself out at the resolution it is given, as its fonts, asked
    // for in points, follow it too.
    struct Resolution {
        int dpiX, dpiY;
        static Resolution ofScreen();
        int x(int pixelsAt96) const { return MulDiv(pixelsAt96, dpiX, 96); }
        int y(int pixelsAt96) const { return MulDiv(pixelsAt96, dpiY, 96); }
    };

    explicit Form1(HINSTANCE instance) : instance(instance) {}

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void onCreate();
    void onCommand(int id, UINT notification);
    LRESULT onControlColour(HDC dc, HWND control);
    void onActivate(bool active);

    void buildControls();
    HFONT font(const form1::FontSpec &spec);
    void place();

    // The event handlers.
    void Form1_Load();
    template <std::size_t Force>
    void Option_Click();
    void Command1_Click();

    struct GdiDeleter {
        void operator()(HGDIOBJ object) const { DeleteObject(object); }
    };
    using GdiObject = std::unique_ptr<std::remove_pointer_t<HGDIOBJ>, GdiDeleter>;

    HINSTANCE instance;
    const Resolution resolution = Resolution::ofScreen();
    HWND window = nullptr;
    // Where the keyboard focus was when the window lost the activation, to give it back.
    HWND focusWhenInactive = nullptr;
    // The fonts and pictures the controls show; they outlive the controls.
    std::vector<std::pair<form1::FontSpec, GdiObject>> fonts;
    std::vector<GdiObject> pictures;
};
