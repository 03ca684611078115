// The window's controls as the user must find them, typed in from the window's design apart
// from the window definition: kind, container, place and size in twips, and the caption as
// built. Toolkit-free, so that the tests of both programs read it.
#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace expected {

enum class Kind { Frame, Label, OptionButton, CommandButton, ImageBox };

struct ControlLayout {
    std::string_view name;
    Kind kind;
    std::string_view container;   // "Form1" for the window's client area
    int left, top, width, height; // twips, from the container's top-left corner
    std::u8string_view caption;   // as built; empty for image boxes
};

// Twips to pixels at a screen resolution in dots per inch, to the nearest pixel: a twip is
// 1/1440 inch, so a pixel is 15 twips at 96, 12 at 120 and 10 at 144.
constexpr int pixels(int twips, int dpi = 96)
{
    return (twips * dpi + 720) / 1440;
}

// In creation order.
inline constexpr std::array<ControlLayout, 43> layout{{
    {"Frame6", Kind::Frame, "Form1", 7920, 6000, 2200, 1000, u8"Windgeschw. in Knoten"},
    {"Label7", Kind::Label, "Frame6", 240, 360, 1800, 450, u8"Label7"},
    {"Frame5", Kind::Frame, "Form1", 5400, 6000, 2200, 1000, u8"Windgeschw. im m/sec."},
    {"Label6", Kind::Label, "Frame5", 240, 360, 1800, 450, u8"Label6"},
    {"Command1", Kind::CommandButton, "Form1", 2895, 7440, 4695, 495, u8"Programm b&eenden"},
    {"Frame4", Kind::Frame, "Form1", 2880, 6000, 2200, 1000, u8"Seegang nach Petersen"},
    {"Label5", Kind::Label, "Frame4", 240, 360, 1800, 450, u8"Label5"},
    {"Frame3", Kind::Frame, "Form1", 360, 6000, 2200, 1000, u8"Wellenhöhe in Meter"},
    {"Label4", Kind::Label, "Frame3", 240, 360, 1800, 450, u8"Label4"},
    {"Frame2", Kind::Frame, "Form1", 375, 4200, 9735, 1455,
     u8"Charakteristik der Wellen nach Petersen"},
    {"Label3", Kind::Label, "Frame2", 240, 360, 9300, 975, u8"Label3"},
    {"Frame1", Kind::Frame, "Form1", 525, 1560, 9765, 975, u8"Windstärke in Beaufort"},
    {"Option12", Kind::OptionButton, "Frame1", 360 + 720 * 12, 360, 615, 375, u8"12"},
    {"Option11", Kind::OptionButton, "Frame1", 360 + 720 * 11, 360, 615, 375, u8"11"},
    {"Option10", Kind::OptionButton, "Frame1", 360 + 720 * 10, 360, 615, 375, u8"10"},
    {"Option9", Kind::OptionButton, "Frame1", 360 + 720 * 9, 360, 615, 375, u8"9"},
    {"Option8", Kind::OptionButton, "Frame1", 360 + 720 * 8, 360, 615, 375, u8"8"},
    {"Option7", Kind::OptionButton, "Frame1", 360 + 720 * 7, 360, 615, 375, u8"7"},
    {"Option6", Kind::OptionButton, "Frame1", 360 + 720 * 6, 360, 615, 375, u8"6"},
    {"Option5", Kind::OptionButton, "Frame1", 360 + 720 * 5, 360, 615, 375, u8"5"},
    {"Option4", Kind::OptionButton, "Frame1", 360 + 720 * 4, 360, 615, 375, u8"4"},
    {"Option3", Kind::OptionButton, "Frame1", 360 + 720 * 3, 360, 615, 375, u8"3"},
    {"Option2", Kind::OptionButton, "Frame1", 360 + 720 * 2, 360, 615, 375, u8"2"},
    {"Option1", Kind::OptionButton, "Frame1", 360 + 720 * 1, 360, 615, 375, u8"1"},
    {"Option0", Kind::OptionButton, "Frame1", 360, 360, 615, 375, u8"0"},
    {"Label8", Kind::Label, "Form1", 3540, 1080, 3735, 255, u8""},
    {"imgBeaufort", Kind::ImageBox, "Form1", 2085, 2760, 6300, 1200, u8""},
    {"imgSt8", Kind::ImageBox, "Form1", 3840, 2880, 6300, 1200, u8""},
    {"imgSt9", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"imgSt0", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"imgSt7", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"imgSt6", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"imgSt10", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"imgSt3", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"imgSt11", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"imgSt12", Kind::ImageBox, "Form1", 3840, 2880, 6300, 1200, u8""},
    {"imgSt4", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"imgSt1", Kind::ImageBox, "Form1", 3840, 2880, 6300, 1200, u8""},
    {"imgSt2", Kind::ImageBox, "Form1", 3840, 2880, 6300, 1200, u8""},
    {"imgSt5", Kind::ImageBox, "Form1", 3720, 2880, 6300, 1200, u8""},
    {"Label2", Kind::Label, "Form1", 3060, 720, 4695, 255, u8""},
    {"Image1", Kind::ImageBox, "Form1", 9000, 120, 1155, 1155, u8""},
    {"Label1", Kind::Label, "Form1", 2400, 120, 6015, 495, u8"Quorvanek - Merivald"},
}};

// The control of that name.
constexpr const ControlLayout &controlNamed(std::string_view name)
{
    const auto found = std::ranges::find(layout, name, &ControlLayout::name);
    if (found == layout.end())
        throw std::invalid_argument("no control of that name");
    return *found;
}

// The window's client area, in twips.
inline constexpr int clientWidth = 10530, clientHeight = 8130;

} // namespace expected
