#include "platform/svg/SVGTextDetail.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>

namespace Svg::Paint::Detail {

namespace {

const char* const FallbackFamily = "sans-serif";

std::string Lower(std::string Text)
{
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return Text;
}

bool IsGeneric(const std::string& LowerFamily)
{
    static const char* const Generic[] = {"serif", "sans-serif", "monospace", "cursive",
                                          "fantasy", "system-ui"};
    return std::any_of(std::begin(Generic), std::end(Generic),
                       [&](const char* Name) { return LowerFamily == Name; });
}

// Font matching always yields some face; a family counts as installed only when the face
// found carries its name.
bool MatchesInstalledFace(const std::string& LowerFamily)
{
    cairo_font_face_t* Face = cairo_toy_font_face_create(
        LowerFamily.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t Identity;
    cairo_matrix_init_identity(&Identity);
    cairo_font_options_t* Options = cairo_font_options_create();
    cairo_scaled_font_t* Scaled = cairo_scaled_font_create(Face, &Identity, &Identity, Options);
    bool Found = false;
    if (cairo_scaled_font_status(Scaled) == CAIRO_STATUS_SUCCESS &&
        cairo_scaled_font_get_type(Scaled) == CAIRO_FONT_TYPE_FT) {
        FT_Face FtFace = cairo_ft_scaled_font_lock_face(Scaled);
        Found = FtFace != nullptr && FtFace->family_name != nullptr &&
                Lower(FtFace->family_name) == LowerFamily;
        cairo_ft_scaled_font_unlock_face(Scaled);
    }
    cairo_scaled_font_destroy(Scaled);
    cairo_font_options_destroy(Options);
    cairo_font_face_destroy(Face);
    return Found;
}

bool IsAvailable(const std::string& LowerFamily)
{
    if (IsGeneric(LowerFamily)) {
        return true;
    }
    // Asking the font matcher is slow next to drawing a label, and fonts do not come and go
    // while a drawing is shown.
    static std::mutex Guard;
    static std::map<std::string, bool> Known;
    const std::lock_guard<std::mutex> Lock(Guard);
    const auto Entry = Known.find(LowerFamily);
    if (Entry != Known.end()) {
        return Entry->second;
    }
    const bool Found = MatchesInstalledFace(LowerFamily);
    Known.emplace(LowerFamily, Found);
    return Found;
}

std::string ResolveFamily(const std::vector<std::string>& Families)
{
    for (const std::string& Family : Families) {
        const std::string Name = Lower(Family);
        if (!Name.empty() && IsAvailable(Name)) {
            return Name;
        }
    }
    return FallbackFamily;
}

cairo_font_slant_t ToCairo(TFontStyle Style)
{
    switch (Style) {
    case TFontStyle::Italic:
        return CAIRO_FONT_SLANT_ITALIC;
    case TFontStyle::Oblique:
        return CAIRO_FONT_SLANT_OBLIQUE;
    case TFontStyle::Normal:
        break;
    }
    return CAIRO_FONT_SLANT_NORMAL;
}

// Cairo places glyphs by their advances alone; pairs such as "Re" or "AV" move closer by the
// font's kerning table, as text set by any other renderer does.
void KernGlyphs(cairo_scaled_font_t* Scaled, cairo_glyph_t* Glyphs, int Count)
{
    if (Count < 2 || cairo_scaled_font_get_type(Scaled) != CAIRO_FONT_TYPE_FT) {
        return;
    }
    FT_Face Face = cairo_ft_scaled_font_lock_face(Scaled);
    if (Face != nullptr && FT_HAS_KERNING(Face) && Face->units_per_EM > 0) {
        cairo_matrix_t FontMatrix;
        cairo_scaled_font_get_font_matrix(Scaled, &FontMatrix);
        const double PerUnit = 1.0 / Face->units_per_EM;
        double ShiftX = 0, ShiftY = 0;
        for (int I = 1; I < Count; ++I) {
            FT_Vector Kerning{0, 0};
            if (FT_Get_Kerning(Face, static_cast<FT_UInt>(Glyphs[I - 1].index), static_cast<FT_UInt>(Glyphs[I].index),
                               FT_KERNING_UNSCALED, &Kerning) == 0) {
                ShiftX += static_cast<double>(Kerning.x) * PerUnit * FontMatrix.xx;
                ShiftY += static_cast<double>(Kerning.x) * PerUnit * FontMatrix.yx;
            }
            Glyphs[I].x += ShiftX;
            Glyphs[I].y += ShiftY;
        }
    }
    cairo_ft_scaled_font_unlock_face(Scaled);
}

// Glyphs are sized in 16.16 fixed point below the font engine: one of 64k device pixels
// fails there, and the failure leaves the context in an error state that silently drops
// everything drawn after it. No surface shows such a glyph anyway.
constexpr double MaxDeviceFontSize = 32768;

// The longest a unit of user space becomes on the device: the larger singular value of the
// context's matrix.
double DeviceScale(cairo_t* Cr)
{
    cairo_matrix_t M;
    cairo_get_matrix(Cr, &M);
    const double Sum = M.xx * M.xx + M.yx * M.yx + M.xy * M.xy + M.yy * M.yy;
    const double Determinant = M.xx * M.yy - M.xy * M.yx;
    return std::sqrt((Sum + std::sqrt(std::max(0.0, Sum * Sum - 4 * Determinant * Determinant))) / 2);
}

} // namespace

bool SelectFont(cairo_t* Cr, const TFontSpec& Font)
{
    if (!std::isfinite(Font.Size) || !(Font.Size > 0) ||
        !(Font.Size * DeviceScale(Cr) < MaxDeviceFontSize)) {
        return false;
    }
    cairo_select_font_face(Cr, ResolveFamily(Font.Families).c_str(), ToCairo(Font.Style),
                           Font.Weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD
                                              : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cr, Font.Size);
    cairo_font_options_t* Options = cairo_font_options_create();
    cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(Cr, Options);
    cairo_font_options_destroy(Options);
    return true;
}

bool ShapeText(cairo_t* Cr, const std::string& Utf8, TGlyphRun& Run)
{
    Run = {};
    cairo_scaled_font_t* Scaled = cairo_get_scaled_font(Cr);
    if (cairo_scaled_font_status(Scaled) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    cairo_glyph_t* Glyphs = nullptr;
    int Count = 0;
    // Shaping through the scaled font reports bad UTF-8 instead of putting the context
    // into an error state, as drawing the string directly would.
    if (cairo_scaled_font_text_to_glyphs(Scaled, 0, 0, Utf8.data(), static_cast<int>(Utf8.size()),
                                         &Glyphs, &Count, nullptr, nullptr, nullptr) !=
        CAIRO_STATUS_SUCCESS) {
        return false;
    }
    KernGlyphs(Scaled, Glyphs, Count);
    for (int I = 0; I < Count; ++I) {
        cairo_text_extents_t Extents;
        cairo_scaled_font_glyph_extents(Scaled, &Glyphs[I], 1, &Extents);
        Run.Glyphs.push_back(Glyphs[I]);
        Run.Advances.push_back(Extents.x_advance);
        Run.Width = Glyphs[I].x + Extents.x_advance;
    }
    cairo_glyph_free(Glyphs);
    return true;
}

} // namespace Svg::Paint::Detail
