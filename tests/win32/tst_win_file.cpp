// The program file as the desktop sees it, through the Windows API: the version record that
// the file's properties list, and the icon that the desktop draws for the file.
// Arguments: the program file, the folder of the picture files the host build drew.
#include "wintest.h"

#include <doctest/doctest.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The whole version record, as GetFileVersionInfo hands it out.
std::vector<std::byte> versionRecord()
{
    const std::wstring path = programFile();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<std::byte> record(size);
    // A size of zero means the file has no version record or cannot be read. Clearing the buffer
    // then makes an empty record the one sign of failure, which versionValue and the first test
    // case check.
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, record.data()))
        record.clear();
    return record;
}

// One value of the record; empty when the record lacks it.
std::basic_string_view<std::byte> versionValue(std::vector<std::byte> &record, const wchar_t *key)
{
    void *value = nullptr;
    UINT length = 0;
    // For the fixed part the length is in bytes; for a string value it is in wide characters. So
    // each caller reads the size according to the key it asked for.
    if (record.empty() || !VerQueryValueW(record.data(), key, &value, &length) || !value)
        return {};
    return {static_cast<const std::byte *>(value), length};
}

// unique_ptr calls this deleter only for a non-null handle, so an icon that failed to load is
// never destroyed.
struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

struct ObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, ObjectDeleter>;

struct ModuleDeleter {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};

// One size is shared by the icon file reader, the drawing and the group lookup. Both the ICO
// layout below and the 32 x 32 checks depend on it.
constexpr int iconSize = 32;

// The icon file's one image, read by the ICO format: a 4-bit picture with its palette and a
// transparency mask, both stored bottom row first. Each pixel as 0xRRGGBB, or nothing where
// the ground shows through.
struct ExpectedIcon {
    // Indexed y * 32 + x with the top row first, unlike the file; for example, pixel (5, 1) is
    // entry 37.
    std::array<std::uint32_t, iconSize * iconSize> colour{};
    std::array<bool, iconSize * iconSize> transparent{};
    bool valid = false;
};

ExpectedIcon readIcoFile(const std::vector<unsigned char> &ico)
{
    ExpectedIcon icon;
    // The ICO header and one directory entry take 22 bytes, and the bitmap header 40. Then come 16
    // four-byte palette entries, 512 bytes of colour and 128 of mask. The offsets are 62, 126 and
    // 638, and the total is 766 bytes.
    constexpr std::size_t image = 22, palette = image + 40, colours = palette + 16 * 4,
                          mask = colours + iconSize * iconSize / 2;
    // Only the exact size of one 32 x 32 4-bit image is accepted; the header fields are not read.
    // Rows of 16 and 4 bytes are already multiples of four, so there is no row padding.
    if (ico.size() != mask + iconSize * iconSize / 8)
        return icon;
    for (int y = 0; y < iconSize; ++y)
        for (int x = 0; x < iconSize; ++x) {
            const std::size_t row = std::size_t(iconSize - 1 - y);
            // Each byte holds two pixels. For x = 5 at y = 0, the row is 31 and the byte is 126 +
            // 496 + 2 = 624, whose low nibble is used.
            const unsigned pair = ico[colours + row * iconSize / 2 + std::size_t(x / 2)];
            const unsigned index = x % 2 ? pair & 15 : pair >> 4;
            // Palette entries are stored blue, green, red, then a spare byte.
            const unsigned char *bgr = &ico[palette + 4 * index];
            icon.colour[std::size_t(y * iconSize + x)] =
                std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | bgr[0];
            const unsigned bits = ico[mask + row * iconSize / 8 + std::size_t(x / 8)];
            // A set mask bit means transparent, and the leftmost pixel is the highest bit. For x =
            // 5, bit 2 of byte 638 + 124 = 762 is read.
            icon.transparent[std::size_t(y * iconSize + x)] = bits >> (7 - x % 8) & 1;
        }
    icon.valid = true;
    return icon;
}

// The icon as drawn on a ground of one colour, 0xRRGGBB a pixel, top row first.
std::vector<std::uint32_t> drawIcon(HICON icon, std::uint32_t ground)
{
    return paintedPixels(iconSize, iconSize, ground, [&](HDC dc) {
        // With DI_NORMAL the mask is applied before the colour image, so transparent pixels leave
        // the ground as it was. The explicit 32 x 32 keeps the system's default icon size out of
        // play.
        return DrawIconEx(dc, 0, 0, icon, iconSize, iconSize, 0, nullptr, DI_NORMAL) != FALSE;
    });
}

} // namespace

TEST_CASE("the version record: fixed part, translation and strings")
{
    std::vector<std::byte> record = versionRecord();
    // A REQUIRE failure here ends the whole case, so no subcase runs on an empty record.
    REQUIRE_MESSAGE(!record.empty(), "no version record in " << utf8(programFile()));

    SUBCASE("fixed part")
    {
        // The root key yields the fixed part.
        const auto value = versionValue(record, L"\\");
        REQUIRE(value.size() == sizeof(VS_FIXEDFILEINFO));
        VS_FIXEDFILEINFO fixed;
        // The value is copied into a local struct instead of read through a cast pointer, so
        // nothing depends on the buffer's alignment.
        std::memcpy(&fixed, value.data(), sizeof fixed);
        const std::pair<const char *, DWORD> fields[] = {
            {"signature", fixed.dwSignature},
            {"structure version", fixed.dwStrucVersion},
            {"file version high: 1.0", fixed.dwFileVersionMS},
            {"file version low: .0.0", fixed.dwFileVersionLS},
            {"product version high: 1.0", fixed.dwProductVersionMS},
            {"product version low: .0.0", fixed.dwProductVersionLS},
            {"flags mask", fixed.dwFileFlagsMask},
            {"flags", fixed.dwFileFlags},
            {"operating system: 32-bit Windows", fixed.dwFileOS},
            {"file type: application", fixed.dwFileType},
            {"file subtype", fixed.dwFileSubtype},
            {"file date high", fixed.dwFileDateMS},
            {"file date low", fixed.dwFileDateLS},
        };
        // These are in the order of the fields above. For example, 0x00010000 as the high word of
        // the file version reads as 1.0.
        constexpr DWORD expected[] = {0xFEEF04BD, 0x00010000, 0x00010000, 0, 0x00010000, 0, 0,
                                      0,          4,          1,          0, 0,          0};
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            INFO(fields[i].first);
            CHECK(fields[i].second == expected[i]);
        }
    }

    SUBCASE("one translation: German (Germany), Unicode")
    {
        const auto value = versionValue(record, L"\\VarFileInfo\\Translation");
        // One language and code page pair takes 4 bytes; a second translation would make 8.
        REQUIRE(value.size() == 4);
        WORD translation[2];
        std::memcpy(translation, value.data(), sizeof translation);
        CHECK(translation[0] == 0x0407);
        CHECK(translation[1] == 0x04B0);
    }

    SUBCASE("the six strings")
    {
        const std::pair<const wchar_t *, std::wstring_view> strings[] = {
            {L"CompanyName", L"QUORVANEK"}, {L"ProductName", L"Merivald"},
            {L"FileVersion", L"1.00"},      {L"ProductVersion", L"1.00"},
            {L"InternalName", L"Merivald"}, {L"OriginalFilename", L"Merivald.exe"},
        };
        for (const auto &[key, expected] : strings) {
            INFO(utf8(key));
            // The string block's name is the translation checked above, written as hex language
            // then code page.
            const auto value =
                versionValue(record, (std::wstring(L"\\StringFileInfo\\040704B0\\") + key).c_str());
            // The length counts the characters and the closing zero.
            const std::wstring_view text(reinterpret_cast<const wchar_t *>(value.data()),
                                         value.empty() ? 0 : value.size() - 1);
            // Both sides go through utf8 so a failure prints readable text. A missing value gives
            // an empty view and fails the check.
            CHECK(utf8(text) == utf8(expected));
        }
    }
}

TEST_CASE("the desktop's icon of the file")
{
    const std::wstring path = programFile();

    SUBCASE("icon group 1 is the file's one icon and names the image 30001 for 32 x 32")
    {
        // An index of -1 with no output arrays asks only for the count of icons in the file.
        CHECK(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0) == 1);
        // Loading as a data file and image resource maps the resources without running the
        // program.
        const std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleDeleter> module(LoadLibraryExW(
            path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
        REQUIRE(module);
        const HRSRC group = FindResourceW(module.get(), MAKEINTRESOURCEW(1), RT_GROUP_ICON);
        REQUIRE(group);
        const auto directory = static_cast<BYTE *>(LockResource(LoadResource(module.get(), group)));
        REQUIRE(directory);
        // Returns the resource id of the RT_ICON image in the group that best matches 32 x 32 at
        // the default colour depth.
        CHECK(LookupIconIdFromDirectoryEx(directory, TRUE, iconSize, iconSize, LR_DEFAULTCOLOR) ==
              30001);
    }

    SUBCASE("its picture and transparency are the icon file's")
    {
        const ExpectedIcon expected = readIcoFile(fileBytes(pictureFolder() + L"/merivald.ico"));
        REQUIRE_MESSAGE(expected.valid, "merivald.ico missing or not one 32 x 32 4-bit image");

        HICON large = nullptr;
        // Index 0 with a count of 1 extracts only the large icon, and the call returns how many it
        // extracted.
        REQUIRE(ExtractIconExW(path.c_str(), 0, &large, nullptr, 1) == 1);
        const Icon icon(large);
        REQUIRE(icon);
        ICONINFO info{};
        REQUIRE(GetIconInfo(icon.get(), &info));
        // GetIconInfo hands out new bitmaps that the caller must delete; these wrappers do that
        // when the subcase ends.
        const Bitmap colourBitmap(info.hbmColor), maskBitmap(info.hbmMask);
        CHECK(info.fIcon);
        BITMAP colour{};
        REQUIRE(GetObjectW(colourBitmap.get(), sizeof colour, &colour));
        CHECK(colour.bmWidth == iconSize);
        CHECK(colour.bmHeight == iconSize);

        // Two grounds that the sixteen colours do not hold: transparent pixels take the ground,
        // all others keep their colour.
        for (const std::uint32_t ground : {0x123456u, 0xFEDCBAu}) {
            const std::vector<std::uint32_t> drawn = drawIcon(icon.get(), ground);
            REQUIRE(drawn.size() == std::size_t(iconSize * iconSize));
            int wrong = 0, firstWrong = -1;
            for (int i = 0; i < iconSize * iconSize; ++i) {
                const std::uint32_t want =
                    expected.transparent[std::size_t(i)] ? ground : expected.colour[std::size_t(i)];
                // The post-increment sets firstWrong only on the first mismatch. Mismatches at 40
                // and 70 give wrong = 2 and firstWrong = 40, reported as x 8, y 1.
                if (drawn[std::size_t(i)] != want && wrong++ == 0)
                    firstWrong = i;
            }
            char where[64];
            std::snprintf(where, sizeof where, "ground #%06X, first wrong pixel at x %d, y %d",
                          unsigned(ground), firstWrong % iconSize, firstWrong / iconSize);
            // INFO appears only when a check fails. The x -1, y 0 that firstWrong = -1 would
            // produce is never shown.
            INFO(where);
            CHECK(wrong == 0);
        }
    }
}
