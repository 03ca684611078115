// The force table's UTF-8 texts as the wide strings the Windows API takes, converted while
// compiling: each text exists once, as a constant, and nothing is converted at run time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace widetext {

// Code units of UTF-16 that a UTF-8 text needs.
constexpr std::size_t length(std::u8string_view utf8)
{
    std::size_t units = 0;
    for (const char8_t byte : utf8) {
        if ((byte & 0xC0) != 0x80)
            units += (byte & 0xF8) == 0xF0 ? 2 : 1; // four-byte sequences need a surrogate pair
    }
    return units;
}

template <std::size_t Units>
constexpr std::array<wchar_t, Units + 1> convert(std::u8string_view utf8)
{
    std::array<wchar_t, Units + 1> wide{};
    std::size_t out = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t lead = utf8[i];
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (utf8[i + k] & 0x3F);
        i += 1 + extra;
        if (code >= 0x10000) {
            wide[out++] = wchar_t(0xD800 + ((code - 0x10000) >> 10));
            wide[out++] = wchar_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            wide[out++] = wchar_t(code);
        }
    }
    return wide;
}

} // namespace widetext
