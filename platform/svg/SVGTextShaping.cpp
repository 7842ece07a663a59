// Text shaped by HarfBuzz on the font files that cairo's FreeType faces come from.

#include "platform/svg/SVGTextDetail.h"
#include "platform/svg/SVGUtf8.h"

#include <cairo-ft.h>
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>

namespace Svg::Paint {

namespace {

// Text is shaped at this size and scaled to the size asked for: HarfBuzz works in font units,
// and one size keeps one cairo font per face instead of one per size. It also keeps tiny sizes
// away from the font engine, which cannot size a face below a 64th of a pixel.
constexpr double ShapingSize = 256;

const cairo_user_data_key_t HarfBuzzFontKey{};

void DestroyHarfBuzzFont(void* Font) { hb_font_destroy(static_cast<hb_font_t*>(Font)); }

void FreeFontData(void* Data) { std::free(Data); }

// A HarfBuzz font over a copy of the font file behind Scaled's FreeType face, in font units;
// null for a face that is not OpenType or TrueType.
hb_font_t* CreateHarfBuzzFont(cairo_scaled_font_t* Scaled)
{
    if (cairo_scaled_font_get_type(Scaled) != CAIRO_FONT_TYPE_FT) {
        return nullptr;
    }
    hb_font_t* Font = nullptr;
    FT_Face Face = cairo_ft_scaled_font_lock_face(Scaled);
    FT_ULong Length = 0;
    // Table tag 0 stands for the whole file.
    if (Face != nullptr && FT_IS_SFNT(Face) && FT_Load_Sfnt_Table(Face, 0, 0, nullptr, &Length) == 0 &&
        Length > 0 && Length <= std::numeric_limits<unsigned int>::max()) {
        auto* Data = static_cast<FT_Byte*>(std::malloc(Length));
        if (Data != nullptr && FT_Load_Sfnt_Table(Face, 0, 0, Data, &Length) == 0) {
            hb_blob_t* Blob = hb_blob_create(reinterpret_cast<const char*>(Data), static_cast<unsigned int>(Length),
                                             HB_MEMORY_MODE_READONLY, Data, FreeFontData);
            hb_face_t* HbFace = hb_face_create(Blob, static_cast<unsigned int>(Face->face_index & 0xFFFF));
            Font = hb_font_create(HbFace);
            hb_ot_font_set_funcs(Font);
            hb_face_destroy(HbFace);
            hb_blob_destroy(Blob);
        } else {
            std::free(Data);
        }
    }
    cairo_ft_scaled_font_unlock_face(Scaled);
    return Font;
}

// The HarfBuzz font of Scaled's face, made on first use and kept with the cairo face, so that
// it goes when the face goes; a new reference, or null.
hb_font_t* HarfBuzzFontOf(cairo_scaled_font_t* Scaled)
{
    static std::mutex Guard;
    const std::lock_guard<std::mutex> Lock(Guard);
    cairo_font_face_t* Face = cairo_scaled_font_get_font_face(Scaled);
    auto* Font = static_cast<hb_font_t*>(cairo_font_face_get_user_data(Face, &HarfBuzzFontKey));
    if (Font != nullptr) {
        return hb_font_reference(Font);
    }
    Font = CreateHarfBuzzFont(Scaled);
    if (Font != nullptr &&
        cairo_font_face_set_user_data(Face, &HarfBuzzFontKey, Font, DestroyHarfBuzzFont) == CAIRO_STATUS_SUCCESS) {
        hb_font_reference(Font);
    }
    return Font;
}

void ShapeWithHarfBuzz(hb_font_t* Font, const std::string& Utf8, double Size, std::vector<TShapedGlyph>& Glyphs)
{
    hb_buffer_t* Buffer = hb_buffer_create();
    hb_buffer_add_utf8(Buffer, Utf8.data(), static_cast<int>(Utf8.size()), 0, static_cast<int>(Utf8.size()));
    hb_buffer_guess_segment_properties(Buffer);
    hb_shape(Font, Buffer, nullptr, 0);
    unsigned int Count = 0;
    const hb_glyph_info_t* Info = hb_buffer_get_glyph_infos(Buffer, &Count);
    const hb_glyph_position_t* Position = hb_buffer_get_glyph_positions(Buffer, &Count);
    const double Unit = Size / hb_face_get_upem(hb_font_get_face(Font));
    double Pen = 0;
    for (unsigned int I = 0; I < Count; ++I) {
        // HarfBuzz counts y upwards.
        Glyphs.push_back({Info[I].codepoint, Pen * Unit, Position[I].x_offset * Unit, -Position[I].y_offset * Unit,
                          Position[I].x_advance * Unit, Info[I].cluster});
        Pen += Position[I].x_advance;
    }
    hb_buffer_destroy(Buffer);
}

// A face without OpenType tables gets cairo's own mapping: a glyph per character, no kerning.
bool MapCharacters(cairo_scaled_font_t* Scaled, const std::string& Utf8, double Size,
                   std::vector<TShapedGlyph>& Glyphs)
{
    cairo_glyph_t* Mapped = nullptr;
    int Count = 0;
    if (cairo_scaled_font_text_to_glyphs(Scaled, 0, 0, Utf8.data(), static_cast<int>(Utf8.size()), &Mapped, &Count,
                                         nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    const double Unit = Size / ShapingSize;
    size_t Cluster = 0;
    char32_t Ignored = 0;
    for (int I = 0; I < Count; ++I) {
        cairo_text_extents_t Extents;
        cairo_scaled_font_glyph_extents(Scaled, &Mapped[I], 1, &Extents);
        Glyphs.push_back({Mapped[I].index, Mapped[I].x * Unit, 0, 0, Extents.x_advance * Unit, Cluster});
        NextCharacter(Utf8, Cluster, Ignored);
    }
    cairo_glyph_free(Mapped);
    return true;
}

} // namespace

TShapedText ShapeText(const std::string& Utf8, const TFontSpec& Font)
{
    TShapedText Text;
    if (!std::isfinite(Font.Size) || !(Font.Size > 0) || !IsValidUtf8(Utf8)) {
        return Text;
    }
    cairo_scaled_font_t* Scaled = Detail::CreateScaledFont(Font, ShapingSize);
    if (cairo_scaled_font_status(Scaled) == CAIRO_STATUS_SUCCESS) {
        hb_font_t* HarfBuzz = HarfBuzzFontOf(Scaled);
        bool Shaped = true;
        if (HarfBuzz != nullptr) {
            ShapeWithHarfBuzz(HarfBuzz, Utf8, Font.Size, Text.Glyphs);
            hb_font_destroy(HarfBuzz);
        } else {
            Shaped = MapCharacters(Scaled, Utf8, Font.Size, Text.Glyphs);
        }
        if (Shaped) {
            cairo_font_extents_t Extents;
            cairo_scaled_font_extents(Scaled, &Extents);
            const double Unit = Font.Size / ShapingSize;
            Text.Metrics.Ascent = Extents.ascent * Unit;
            Text.Metrics.Descent = Extents.descent * Unit;
            for (const TShapedGlyph& Glyph : Text.Glyphs) {
                Text.Metrics.Advance += Glyph.Advance;
            }
        }
    }
    cairo_scaled_font_destroy(Scaled);
    return Text;
}

} // namespace Svg::Paint
