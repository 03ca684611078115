// Times a Windows program from its start to its first shown top-level window: starts it, polls
// until a visible top-level window of its process exists, then closes that window as the
// close box would (WM_CLOSE), waits for the program to end and prints the milliseconds.
// Usage: first_window PROGRAM.exe   (a path as Windows takes it; host paths lie on drive Z:)
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    DWORD process = 0;
    HWND found = nullptr;
};

BOOL CALLBACK findShownWindow(HWND window, LPARAM parameter)
{
    auto &search = *reinterpret_cast<Search *>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search.process && IsWindowVisible(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fputs("usage: first_window PROGRAM.exe\n", stderr);
        return 2;
    }
    std::wstring program = argv[1];
    if (program.starts_with(L'/'))
        program.insert(0, L"Z:");
    std::wstring commandLine = L'"' + program + L'"';

    LARGE_INTEGER frequency, start, shown;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        std::fprintf(stderr, "first_window: cannot start %ls (error %lu)\n", program.c_str(),
                     GetLastError());
        return 1;
    }
    Search search{process.dwProcessId};
    for (int tries = 0; !search.found; ++tries) {
        EnumWindows(findShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            break;
        if (tries > 20000 || WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
            std::fputs("first_window: the program showed no window\n", stderr);
            TerminateProcess(process.hProcess, 1);
            return 1;
        }
        Sleep(1);
    }
    QueryPerformanceCounter(&shown);

    PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("%.1f\n",
                double(shown.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart));
    return 0;
}
