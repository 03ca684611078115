// Build-time tool: draws every picture of the window and writes it as the file the window
// embeds. Usage: draw_pictures <lettering font file> <output folder>
#include "banner.h"
#include "bmp.h"
#include "icon.h"
#include "lettering.h"
#include "logo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

bool writeFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_pictures <lettering font file> <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);

    std::optional<pictures::Lettering> lettering;
    try {
        lettering.emplace(argv[1]);
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "draw_pictures: %s\n", error.what());
        return 1;
    }

    bool written = true;
    for (int force = 0; force < int(pictures::bannerStyles.size()); ++force)
        written &= writeFile(folder / ("banner" + std::to_string(force) + ".bmp"),
                             pictures::encodeBmp(pictures::drawBanner(force, *lettering)));
    written &= writeFile(folder / "logo.bmp", pictures::encodeBmp(pictures::drawLogo()));
    written &= writeFile(folder / "merivald.ico", pictures::encodeIco());
    // The raw icon resources of the Windows program file, which its resource script includes.
    written &= writeFile(folder / "icon.bin", pictures::encodeIconImage());
    written &= writeFile(folder / "icongroup.bin", pictures::encodeIconGroup());
    return written ? 0 : 1;
}
