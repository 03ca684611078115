#define DOCTEST_CONFIG_IMPLEMENT
#include "wintest.h"

#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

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

std::wstring windowsPath(std::wstring path)
{
    if (path.starts_with(L'/'))
        path.insert(0, L"Z:");
    return path;
}

std::vector<unsigned char> fileBytes(const std::wstring &path)
{
    std::ifstream file(std::filesystem::path(windowsPath(path)), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string utf8(std::wstring_view text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

int wmain(int argc, wchar_t *argv[])
{
    std::vector<std::string> options;
    for (int i = 0; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (i == 0 || argument.starts_with(L'-'))
            options.push_back(utf8(argument));
        else
            arguments.push_back(argument);
    }
    std::vector<const char *> optionPointers;
    for (const std::string &option : options)
        optionPointers.push_back(option.c_str());
    doctest::Context context(int(optionPointers.size()), optionPointers.data());
    return context.run();
}
