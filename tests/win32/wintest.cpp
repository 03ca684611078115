/*
 * Support shared by the Windows test programs, with doctest's implementation built in, started
 * from wmain instead of doctest's own main. wmain splits the command line: the program name and
 * every argument beginning with '-' go to doctest as UTF-8 options, and the rest are kept in order
 * as test arguments. testArgument, programFile and pictureFolder read those arguments by position.
 * Host paths become drive Z: paths before the Windows API or a file stream sees them.
 * paintedPixels lets a test draw on an off-screen 32-bit DIB section and read back its pixels.
 */
#define DOCTEST_CONFIG_IMPLEMENT
#include "wintest.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// Filled once by wmain before doctest runs any test; the tests only read it.
std::vector<std::wstring> arguments;

} // namespace

const std::vector<std::wstring> &testArguments()
{
    return arguments;
}

std::wstring testArgument(std::size_t index, const char *what)
{
    if (index >= arguments.size())
        throw std::runtime_error(std::string("missing test argument: ") + what);
    return arguments[index];
}

std::wstring programFile()
{
    return windowsPath(testArgument(0, "the program file"));
}

std::wstring pictureFolder()
{
    return testArgument(1, "the picture folder");
}

std::wstring windowsPath(std::wstring path)
{
    // For example "/tmp/pics" becomes "Z:/tmp/pics"; a path that already starts with a drive
    // letter is returned unchanged.
    if (path.starts_with(L'/'))
        path.insert(0, L"Z:");
    return path;
}

std::vector<unsigned char> fileBytes(const std::wstring &path)
{
    // A file that cannot be opened leaves the stream failed, so the iterator range is empty.
    std::ifstream file(std::filesystem::path(windowsPath(path)), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string utf8(std::wstring_view text)
{
    // The first call passes no buffer and returns the byte count needed; the second fills a string
    // of exactly that size. Empty text gives a size of 0 and so an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

std::wstring wide(std::u8string_view text)
{
    const auto *bytes = reinterpret_cast<const char *>(text.data());
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes, int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes, int(text.size()), result.data(), size);
    return result;
}

std::vector<std::uint32_t> paintedPixels(int width, int height, std::uint32_t ground,
                                         const std::function<bool(HDC)> &paint)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    const std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)> dc(
        CreateCompatibleDC(nullptr), DeleteDC);
    const std::unique_ptr<std::remove_pointer_t<HBITMAP>, decltype(&DeleteObject)> bitmap(
        CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0), DeleteObject);
    // Without a device context or a bitmap there is no canvas, and the result is the same empty
    // vector a failing paint gives.
    if (!dc || !bitmap)
        return {};
    // Selecting the DIB section makes drawing on dc land in bits; the previous object is selected
    // back before the unique_ptrs delete the bitmap and the context.
    const HGDIOBJ previous = SelectObject(dc.get(), bitmap.get());
    const auto pixels = static_cast<std::uint32_t *>(bits);
    const std::size_t count = std::size_t(width) * std::size_t(height);
    std::fill_n(pixels, count, ground);
    std::vector<std::uint32_t> painted;
    if (paint(dc.get())) {
        // Finishes any batched GDI drawing before the pixel memory is read directly.
        GdiFlush();
        for (std::size_t i = 0; i < count; ++i)
            painted.push_back(pixels[i] & 0xFFFFFF);
    }
    SelectObject(dc.get(), previous);
    return painted;
}

int wmain(int argc, wchar_t *argv[])
{
    std::vector<std::string> options;
    for (int i = 0; i < argc; ++i) {
        const std::wstring argument = argv[i];
        // argv[0] goes to doctest as its program name. For example, "wintest -tc=x /p/prog.exe
        // /p/pics" gives the options {wintest, -tc=x} and the test arguments {/p/prog.exe,
        // /p/pics}.
        if (i == 0 || argument.starts_with(L'-'))
            options.push_back(utf8(argument));
        else
            arguments.push_back(argument);
    }
    std::vector<const char *> optionPointers;
    for (const std::string &option : options)
        optionPointers.push_back(option.c_str());
    // The pointers point into options, which lives until run returns.
    doctest::Context context(int(optionPointers.size()), optionPointers.data());
    return context.run();
}
