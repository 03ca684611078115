// What the Windows test programs share: their own arguments and paths from the host.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The program's arguments that are not doctest's options, in order.
const std::vector<std::wstring> &testArguments();

// The test argument at a place, or a failure naming what is missing.
std::wstring testArgument(std::size_t index, const char *what);

// The two arguments every Windows test program takes: the program file, as the Windows API
// takes it, and the folder of the picture files the host build drew.
std::wstring programFile();
std::wstring pictureFolder();

// A path as the Windows API takes it under Wine: host paths ("/x/y") lie on drive Z:.
std::wstring windowsPath(std::wstring path);

// A file's bytes; empty when it cannot be read.
std::vector<unsigned char> fileBytes(const std::wstring &path);

// UTF-8 for doctest's messages, and UTF-8 texts as the Windows API takes them.
std::string utf8(std::wstring_view text);
std::wstring wide(std::u8string_view text);

// What paint draws on a canvas of 32-bit pixels first filled with the ground colour: 0xRRGGBB a
// pixel, top row first; empty when paint fails.
std::vector<std::uint32_t> paintedPixels(int width, int height, std::uint32_t ground,
                                         const std::function<bool(HDC)> &paint);
