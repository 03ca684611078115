// The force name lettered on every banner: one line of white serif text, its glyph outlines
// taken unhinted from the font file, placed on the banner's rows and origin (two letters'
// side bearings fitted) and filled by the shared coverage rasteriser.
#pragma once

#include "image.h"
#include "raster.h"

#include <filesystem>
#include <memory>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace pictures {

// Where the name stands on the banner. The letters stand on the baseline y = 52 (row 51 is the
// last full row); flat capitals 24.75 pixels tall top out at y = 27.25, so row 27 is three
// quarters covered and the capitals sit centred in the 80 rows, while the ascenders of d, f, h,
// k, l and ß end inside row 26. One left origin for all names, so the first ink column depends
// only on the first letter: 8 for S, 7 for L and O, 6 (faint serif tips) for F and M.
constexpr double letteringCapHeight = 24.75;
constexpr double letteringBaseline = 52.0;
constexpr double letteringOrigin = 6.5;

class Lettering {
public:
    // Opens the face (Nimbus Roman Regular); throws std::runtime_error when it cannot.
    explicit Lettering(const std::filesystem::path &fontFile);

    // The outline of the text in banner pixel coordinates.
    Shape shape(std::u32string_view text) const;

    // Letters the text in white over whatever the banner holds there.
    void draw(Image &banner, std::u32string_view text) const;

private:
    struct LibraryDeleter {
        void operator()(FT_LibraryRec_ *library) const;
    };
    struct FaceDeleter {
        void operator()(FT_FaceRec_ *face) const;
    };

    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> m_library;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> m_face; // declared last: closed first
    double m_scale = 0;                               // pixels per font unit
};

} // namespace pictures
