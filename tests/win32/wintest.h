// What the Windows test programs share: their own arguments and paths from the host.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The program's arguments that are not doctest's options, in order.
const std::vector<std::wstring> &testArguments();

// The test argument at a place, or a failure naming what is missing.
std::wstring testArgument(std::size_t index, const char *what);

// A path as the Windows API takes it under Wine: host paths ("/x/y") lie on drive Z:.
std::wstring windowsPath(std::wstring path);

// A file's bytes; empty when it cannot be read.
std::vector<unsigned char> fileBytes(const std::wstring &path);

// UTF-8 for doctest's messages.
std::string utf8(std::wstring_view text);
