// The shape of the window definition as the Windows window builds it: form1_definition.h,
// which the build generates from form1.ui, fills these types.
#pragma once

#include <cstdint>
#include <optional>

namespace form1 {

enum class ControlKind { Frame, Label, OptionButton, CommandButton, ImageBox };

// The family a face belongs to. Where the face itself is missing, the font mapper takes the
// closest face of its family: a serif face for a serif one, a sans-serif face for a sans-serif.
enum class FontFamily { Serif, SansSerif };

struct FontSpec {
    const wchar_t *face;
    int hundredthsOfPoint;
    bool bold;
    FontFamily family;
};

struct Place {
    int left, top, width, height; // pixels at 96 dots per inch, from the container's top left
};

struct ControlSpec {
    int id;        // the control's identifier, its name in the generated enum Control
    int container; // the id of the frame that holds it, or 0 for the window's client area
    ControlKind kind;
    Place place;
    const wchar_t *caption;                  // nullptr for image boxes
    std::optional<FontSpec> font;            // none: the toolkit's default
    std::optional<std::uint32_t> textColour; // 0x00BBGGRR; none: the toolkit's default
    bool centred;
    const wchar_t *picture; // the bitmap resource's name, or nullptr
};

struct WindowSpec {
    const wchar_t *caption;
    int clientWidth, clientHeight;
};

} // namespace form1
