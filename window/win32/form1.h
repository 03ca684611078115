// The program's one window.
#pragma once

#include <windows.h>

class Form1 {
public:
    // Registers the window class and creates the window, not yet shown; null on failure.
    static HWND create(HINSTANCE instance);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
