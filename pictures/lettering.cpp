#include "lettering.h"

#include "banner.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pictures {

namespace {

// Curves are cut into chords that stray from them by less than this, in pixels. Some sample
// centres lie within a few thousandths of a pixel of a curve, so it takes this fine a cut for
// every centre to stay on its side: any finer and no coverage in the names changes.
constexpr double flatness = 1.0 / 65536;

// The face sets the serif tips of F, L and M flush at one side bearing. The lettering moves the
// F's and M's an eighth of a pixel further out, so that only their faint tips reach the column
// before the one where the L begins.
struct SideBearingFit {
    char32_t letter;
    double shift; // pixels, to the left where negative
};
constexpr std::array sideBearingFits{
    SideBearingFit{U'F', -0.125},
    SideBearingFit{U'M', -0.125},
};

double sideBearingFit(char32_t letter)
{
    const auto fit = std::ranges::find(sideBearingFits, letter, &SideBearingFit::letter);
    return fit == sideBearingFits.end() ? 0 : fit->shift;
}

void check(FT_Error error, const char *what)
{
    if (error)
        throw std::runtime_error(std::string(what) + " failed with FreeType error " +
                                 std::to_string(error));
}

// Gathers one glyph's outline into the shape, from font units (y up) to pixels (y down).
class OutlineWalker {
public:
    OutlineWalker(Shape &shape, double penX, double scale)
        : m_shape(shape), m_penX(penX), m_scale(scale)
    {
    }

    void walk(FT_Outline &outline)
    {
        static constexpr FT_Outline_Funcs funcs{
            .move_to = &OutlineWalker::moveTo,
            .line_to = &OutlineWalker::lineTo,
            .conic_to = &OutlineWalker::conicTo,
            .cubic_to = &OutlineWalker::cubicTo,
            .shift = 0,
            .delta = 0,
        };
        check(FT_Outline_Decompose(&outline, &funcs, this), "FT_Outline_Decompose");
        closeContour();
    }

private:
    Point toPixels(const FT_Vector *v) const
    {
        return {m_penX + v->x * m_scale, letteringBaseline - v->y * m_scale};
    }

    // The contour closes by itself, so a last corner on the first is dropped.
    void closeContour()
    {
        if (m_shape.empty())
            return;
        Contour &contour = m_shape.back();
        if (contour.size() > 1 && contour.back().x == contour.front().x &&
            contour.back().y == contour.front().y)
            contour.pop_back();
    }

    // Points of the Bezier curve through the given control points, ending on its end point.
    // The chord of each segment strays from the curve by at most bend / segments^2.
    template <std::size_t N>
    void flatten(const std::array<Point, N> &p, double bend)
    {
        const int segments = std::max(1, int(std::ceil(std::sqrt(bend / flatness))));
        for (int i = 1; i <= segments; ++i) {
            const double t = double(i) / segments, s = 1 - t;
            Point q;
            if constexpr (N == 3)
                q = {s * s * p[0].x + 2 * s * t * p[1].x + t * t * p[2].x,
                     s * s * p[0].y + 2 * s * t * p[1].y + t * t * p[2].y};
            else
                q = {s * s * s * p[0].x + 3 * s * s * t * p[1].x + 3 * s * t * t * p[2].x +
                         t * t * t * p[3].x,
                     s * s * s * p[0].y + 3 * s * s * t * p[1].y + 3 * s * t * t * p[2].y +
                         t * t * t * p[3].y};
            m_shape.back().push_back(q);
        }
    }

    static double length(double x, double y) { return std::hypot(x, y); }

    static int moveTo(const FT_Vector *to, void *user)
    {
        auto *self = static_cast<OutlineWalker *>(user);
        self->closeContour();
        self->m_shape.push_back({self->toPixels(to)});
        return 0;
    }
    static int lineTo(const FT_Vector *to, void *user)
    {
        auto *self = static_cast<OutlineWalker *>(user);
        self->m_shape.back().push_back(self->toPixels(to));
        return 0;
    }
    static int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
    {
        auto *self = static_cast<OutlineWalker *>(user);
        const std::array p{self->m_shape.back().back(), self->toPixels(control),
                           self->toPixels(to)};
        self->flatten(p, length(p[0].x - 2 * p[1].x + p[2].x, p[0].y - 2 * p[1].y + p[2].y) / 4);
        return 0;
    }
    static int cubicTo(const FT_Vector *control1, const FT_Vector *control2, const FT_Vector *to,
                       void *user)
    {
        auto *self = static_cast<OutlineWalker *>(user);
        const std::array p{self->m_shape.back().back(), self->toPixels(control1),
                           self->toPixels(control2), self->toPixels(to)};
        const double bend =
            std::max(length(p[0].x - 2 * p[1].x + p[2].x, p[0].y - 2 * p[1].y + p[2].y),
                     length(p[1].x - 2 * p[2].x + p[3].x, p[1].y - 2 * p[2].y + p[3].y));
        self->flatten(p, bend * 3 / 4);
        return 0;
    }

    Shape &m_shape;
    double m_penX;
    double m_scale;
};

} // namespace

void Lettering::LibraryDeleter::operator()(FT_LibraryRec_ *library) const
{
    FT_Done_FreeType(library);
}

void Lettering::FaceDeleter::operator()(FT_FaceRec_ *face) const
{
    FT_Done_Face(face);
}

Lettering::Lettering(const std::filesystem::path &fontFile)
{
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library), "FT_Init_FreeType");
    m_library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face))
        throw std::runtime_error("cannot open the font " + fontFile.string());
    m_face.reset(face);

    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (!os2 || os2->sCapHeight <= 0)
        throw std::runtime_error("the font " + fontFile.string() + " declares no cap height");
    m_scale = letteringCapHeight / os2->sCapHeight;
}

Shape Lettering::shape(std::u32string_view text) const
{
    Shape shape;
    FT_Face face = m_face.get();
    FT_Pos pen = 0; // font units from the origin
    // The face's own advance widths, unkerned: its kerning pairs would pull "St", "Wi" and the
    // like closer than the names are wide on the banners.
    for (const char32_t c : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face, c);
        check(FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE), "FT_Load_Glyph");
        OutlineWalker(shape, letteringOrigin + pen * m_scale + sideBearingFit(c), m_scale)
            .walk(face->glyph->outline);
        pen += face->glyph->advance.x;
    }
    return shape;
}

void Lettering::draw(Image &banner, std::u32string_view text) const
{
    paint(banner, shape(text), white);
}

} // namespace pictures
