// Build-time tool: draws every picture of the window and writes it as the file the window
// embeds. Usage: draw_pictures <output folder>
#include "banner.h"
#include "bmp.h"
#include "logo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    bool written = true;
    for (int force = 0; force < int(pictures::bannerStyles.size()); ++force)
        written &= writeFile(folder / ("banner" + std::to_string(force) + ".bmp"),
                             pictures::encodeBmp(pictures::drawBanner(force)));
    written &= writeFile(folder / "logo.bmp", pictures::encodeBmp(pictures::drawLogo()));
    return written ? 0 : 1;
}
