// Pixel buffers shared by every picture: plain 24-bit colour, no toolkit involved,
// so the build-time tool and the tests can draw and inspect pictures without a window.
#pragma once

#include <cstdint>
#include <vector>

namespace pictures {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Origin at the top-left pixel, x to the right, y downwards.
class Image {
public:
    Image(int width, int height, Rgb fill = {})
        : m_width(width), m_height(height), m_pixels(std::size_t(width) * height, fill)
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb &at(int x, int y) { return m_pixels[std::size_t(y) * m_width + x]; }
    Rgb at(int x, int y) const { return m_pixels[std::size_t(y) * m_width + x]; }

    friend bool operator==(const Image &, const Image &) = default;

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

} // namespace pictures
