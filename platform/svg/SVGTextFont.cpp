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

cairo_font_options_t* UnhintedOptions()
{
    cairo_font_options_t* Options = cairo_font_options_create();
    cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_OFF);
    return Options;
}

bool UsableSize(const TFontSpec& Font) { return std::isfinite(Font.Size) && Font.Size > 0; }

cairo_font_face_t* CreateFace(const TFontSpec& Font)
{
    return cairo_toy_font_face_create(ResolveFamily(Font.Families).c_str(), ToCairo(Font.Style),
                                      Font.Weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

} // namespace

bool FitsTheDevice(cairo_t* Cr, const TFontSpec& Font)
{
    return UsableSize(Font) && Font.Size * DeviceScale(Cr) < MaxDeviceFontSize;
}

bool SelectFont(cairo_t* Cr, const TFontSpec& Font)
{
    if (!FitsTheDevice(Cr, Font)) {
        return false;
    }
    cairo_font_face_t* Face = CreateFace(Font);
    cairo_set_font_face(Cr, Face);
    cairo_font_face_destroy(Face);
    cairo_set_font_size(Cr, Font.Size);
    cairo_font_options_t* Options = UnhintedOptions();
    cairo_set_font_options(Cr, Options);
    cairo_font_options_destroy(Options);
    return true;
}

cairo_scaled_font_t* CreateScaledFont(const TFontSpec& Font, double Size)
{
    cairo_font_face_t* Face = CreateFace(Font);
    cairo_matrix_t FontMatrix, Device;
    cairo_matrix_init_scale(&FontMatrix, Size, Size);
    cairo_matrix_init_identity(&Device);
    cairo_font_options_t* Options = UnhintedOptions();
    cairo_scaled_font_t* Scaled = cairo_scaled_font_create(Face, &FontMatrix, &Device, Options);
    cairo_font_options_destroy(Options);
    cairo_font_face_destroy(Face);
    return Scaled;
}

} // namespace Svg::Paint::Detail
