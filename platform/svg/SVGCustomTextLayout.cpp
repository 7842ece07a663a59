/*
 * Turns a text element and its visible spans into placed glyphs. TTextLayout flattens the elements
 * into one table of elements and one of characters, spreads the position lists over the
 * characters, then cuts them into chunks or path stretches and shapes each element's part
 * separately. One pen carries on from chunk to chunk. LayoutText rebuilds the tables on each call
 * but places glyphs again only when the collected inputs differ from the cached ones, and finally
 * joins the glyphs with the current elements and styles.
 */
#include "platform/svg/SVGCustomTextLayout.h"

#include "platform/svg/SVGRenderStyle.h"
#include "platform/svg/SVGTextLayoutCache.h"
#include "platform/svg/SVGUtf8.h"
#include "platform/svg/SVGValueParser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <string_view>

namespace Svg {

namespace {

// The share of a chunk's advance by which it moves back. A chunk 80 wide placed at 100 begins at
// 60 for Middle and at 20 for End.
double AnchorShare(TSVGTextAnchor Anchor)
{
    return Anchor == TSVGTextAnchor::Middle ? 0.5 : Anchor == TSVGTextAnchor::End ? 1 : 0;
}

// The referenced path in the coordinates of the text, or nothing.
bool PathOf(const TSVGTextPath& E, Gfx::TZVPathData& Path)
{
    const TSVGPath* Referenced = FollowedPath(E);
    if (!Referenced)
        return false;
    // The path's own matrix is applied to the local copy, so distances measured along it include
    // that matrix's scaling.
    Path.Assign(Referenced->Data());
    Path.ApplyMatrix(Referenced->Matrix());
    return true;
}

// Grows Box by the cell of Glyph: its advance by the font's ascent and descent, turned with it.
void AddCell(std::optional<Gfx::TRectF>& Box, const Paint::TPlacedGlyph& Glyph, const Paint::TTextMetrics& Font)
{
    // U runs along the baseline and V across it, with y pointing down. An unturned glyph at (10,
    // 20) with advance 6, ascent 8 and descent 2 covers x 10 to 16 and y 12 to 22.
    const double Cos = std::cos(Glyph.Angle), Sin = std::sin(Glyph.Angle);
    const double Along[] = {0, Glyph.Advance}, Across[] = {-Font.Ascent, Font.Descent};
    for (double U : Along)
        for (double V : Across) {
            const float X = ClampCoordinate(Glyph.X + U * Cos - V * Sin);
            const float Y = ClampCoordinate(Glyph.Y + U * Sin + V * Cos);
            Box = UnionBounds(Box, Gfx::ZVRect(X, Y, X, Y));
        }
}

// One character of the text: where its bytes lie in its element's text, and where it goes.
struct TCharacter {
    size_t Element = 0; // in the layout's element table
    size_t Offset = 0, Length = 0;
    std::optional<float> X, Y;
    float DX = 0, DY = 0;
    float Rotate = 0;
};

// First and End form a half-open range that includes the characters of nested spans, so a span's
// range lies inside its parent's.
struct TElementEntry {
    const TSVGCustomText* Element;
    TSVGStyleValues Style;
    // The text path its characters are set on, or null.
    const TSVGTextPath* Path;
    // The characters of its subtree.
    size_t First, End;
};

// Borrows pointers to the text elements, so it must not outlive them. Run is meant for one call:
// it moves FRuns out and leaves the pen where the text ended.
class TTextLayout {
public:
    TTextLayout(const TSVGCustomText& Text, const TSVGStyleValues& Inherited)
    {
        Collect(Text, Inherited, nullptr, 0);
        // Has to follow the whole of Collect, which sets an element's End only after its spans are
        // in.
        AssignPositions();
    }

    const std::vector<TSVGTextLayoutInput>& Inputs() const { return FInputs; }

    std::vector<TSVGLaidRun> Run()
    {
        for (size_t First = 0; First < FCharacters.size();) {
            const TSVGTextPath* Path = ElementOf(First).Path;
            size_t End = First + 1;
            // A path stretch goes on while the path stays the same, whatever x or y its characters
            // have. Other text stops before the next character that has an x or y or lies on a
            // path.
            while (End < FCharacters.size() && (Path ? ElementOf(End).Path == Path : !StartsChunk(End)))
                ++End;
            if (Path)
                LayOnPath(*Path, First, End);
            else
                LayChunk(First, End);
            First = End;
        }
        return std::move(FRuns);
    }

    // Runs laid out from this layout's inputs, with the elements and styles it collected.
    std::vector<TSVGTextRun> Styled(const std::vector<TSVGLaidRun>& Runs) const
    {
        std::vector<TSVGTextRun> Result;
        Result.reserve(Runs.size());
        for (const TSVGLaidRun& Run : Runs) {
            // Run.Element is an index, so cached runs fit this table only while the inputs they
            // were made from equal this layout's. The style comes from the current call, not from
            // the one that placed the glyphs.
            const TElementEntry& Owner = FElements[Run.Element];
            Result.push_back({Owner.Element, Owner.Style, Run.Glyphs, Run.Box});
        }
        return Result;
    }

private:
    struct TPen {
        double X = 0, Y = 0;
    };

    const TElementEntry& ElementOf(size_t Character) const { return FElements[FCharacters[Character].Element]; }

    bool StartsChunk(size_t I) const
    {
        return FCharacters[I].X || FCharacters[I].Y || ElementOf(I).Path;
    }

    // Depth first: an element's own characters, then those of its spans, each resolving its style
    // from its parent's. An invisible element takes its whole subtree out of the layout.
    void Collect(const TSVGCustomText& E, const TSVGStyleValues& Inherited, const TSVGTextPath* Path, size_t Parent)
    {
        if (!E.Visible())
            return;
        const auto* OwnPath = dynamic_cast<const TSVGTextPath*>(&E);
        // A text path inside another is left out.
        if (OwnPath && Path)
            return;
        // Kept as an index because the recursion below grows FElements, which would leave a
        // reference dangling.
        const size_t Index = FElements.size();
        const TSVGStyleValues Style = E.ResolveStyle(Inherited);
        FElements.push_back({&E, Style, OwnPath ? OwnPath : Path, FCharacters.size(), 0});
        // Pushed in step with FElements, so both tables share their indices.
        FInputs.push_back(LayoutInputOf(E, Style, Parent));
        const std::string& Text = E.Text();
        for (size_t Pos = 0; Pos < Text.size();) {
            const size_t Start = Pos;
            char32_t Ignored = 0;
            // A stray byte counts as a character; the run holding it does not shape.
            if (!NextCharacter(Text, Pos, Ignored))
                Pos = Start + 1;
            TCharacter C;
            C.Element = Index;
            // Offsets count bytes: a two-byte character followed by "a" gives offset 0 with length
            // 2, then offset 2 with length 1.
            C.Offset = Start;
            C.Length = Pos - Start;
            FCharacters.push_back(C);
        }
        for (const TSVGElement* Child : E.Items())
            if (const auto* Span = dynamic_cast<const TSVGCustomText*>(Child))
                Collect(*Span, Style, FElements[Index].Path, Index);
        FElements[Index].End = FCharacters.size();
    }

    // Outer elements first, so that a span's own values win for its characters.
    void AssignPositions()
    {
        // FElements holds parents before their spans, so later writes win. For "a" with x="0 10
        // 20" and a span "bc" with x="50", b first gets 10 and then 50, while c keeps 20. A span's
        // dx and dy likewise replace the inherited ones rather than add to them.
        for (const TElementEntry& E : FElements) {
            const TSVGCharacterPositions& P = E.Element->CharacterPositions();
            const size_t Count = E.End - E.First;
            for (size_t I = 0; I < Count; ++I) {
                TCharacter& C = FCharacters[E.First + I];
                if (I < P.X.size())
                    C.X = P.X[I];
                if (I < P.Y.size())
                    C.Y = P.Y[I];
                if (I < P.DX.size())
                    C.DX = P.DX[I];
                if (I < P.DY.size())
                    C.DY = P.DY[I];
                // With rotate="0 30", four characters get 0, 30, 30 and 30.
                if (!P.Rotate.empty())
                    C.Rotate = P.Rotate[std::min(I, P.Rotate.size() - 1)];
            }
        }
    }

    // The characters First..End-1 of one element, shaped together.
    Paint::TShapedText Shape(size_t First, size_t End) const
    {
        // First..End-1 must be a non-empty range within one element, as the byte range is cut from
        // that element's text alone. Glyph clusters therefore count from the first character's
        // offset.
        const TElementEntry& Owner = ElementOf(First);
        const size_t From = FCharacters[First].Offset;
        const size_t To = FCharacters[End - 1].Offset + FCharacters[End - 1].Length;
        return Paint::ShapeText(std::string(std::string_view(Owner.Element->Text()).substr(From, To - From)),
                                FontOf(Owner.Style));
    }

    size_t RunEnd(size_t First, size_t End) const
    {
        size_t RunEnd = First + 1;
        while (RunEnd < End && FCharacters[RunEnd].Element == FCharacters[First].Element)
            ++RunEnd;
        return RunEnd;
    }

    // Drops runs without glyphs, so a stored run has a Box, which LayChunk relies on when it moves
    // one.
    void AddRun(size_t First, std::vector<Paint::TPlacedGlyph>&& Glyphs, const Paint::TTextMetrics& Metrics)
    {
        if (Glyphs.empty())
            return;
        TSVGLaidRun Run{FCharacters[First].Element, std::move(Glyphs), std::nullopt};
        for (const Paint::TPlacedGlyph& G : Run.Glyphs)
            AddCell(Run.Box, G, Metrics);
        FRuns.push_back(std::move(Run));
    }

    // Characters at a point: each one where the pen stands after its own x, y, dx and dy, then the
    // chunk moved as a whole by its anchor.
    void LayChunk(size_t First, size_t End)
    {
        // Marks where this chunk's runs begin, so that the anchor shift leaves earlier chunks
        // alone.
        const size_t RunsBefore = FRuns.size();
        double ChunkStart = 0;
        for (size_t RunFirst = First; RunFirst < End;) {
            const size_t RunLast = RunEnd(RunFirst, End);
            const Paint::TShapedText Shaped = Shape(RunFirst, RunLast);
            // The glyphs of each character: a base with its marks, or a ligature on its first.
            std::vector<std::vector<const Paint::TShapedGlyph*>> GlyphsOf(RunLast - RunFirst);
            const auto Begin = FCharacters.begin() + static_cast<std::ptrdiff_t>(RunFirst);
            const auto Last = FCharacters.begin() + static_cast<std::ptrdiff_t>(RunLast);
            for (const Paint::TShapedGlyph& G : Shaped.Glyphs) {
                const size_t Byte = Begin->Offset + G.Cluster;
                // Finds the first character starting after the glyph's byte; the one before it
                // owns the glyph. With characters at offsets 0, 2 and 3, byte 2 finds the third
                // and so belongs to the second.
                const auto After = std::upper_bound(Begin, Last, Byte, [](size_t B, const TCharacter& C) { return B < C.Offset; });
                GlyphsOf[static_cast<size_t>(After - Begin) - 1].push_back(&G);
            }
            std::vector<Paint::TPlacedGlyph> Placed;
            for (size_t C = RunFirst; C < RunLast; ++C) {
                const TCharacter& Character = FCharacters[C];
                // Absolute x and y replace the pen before dx and dy add to it; the other order
                // would lose the relative move.
                if (Character.X)
                    FPen.X = *Character.X;
                if (Character.Y)
                    FPen.Y = *Character.Y;
                FPen.X += Character.DX;
                FPen.Y += Character.DY;
                // Taken after x and dx, so the first character's own move does not count towards
                // the width being anchored.
                if (C == First)
                    ChunkStart = FPen.X;
                const double Angle = Character.Rotate * std::numbers::pi / 180;
                const double Cos = std::cos(Angle), Sin = std::sin(Angle);
                const auto& Glyphs = GlyphsOf[C - RunFirst];
                double Advance = 0;
                for (const Paint::TShapedGlyph* G : Glyphs) {
                    // The pen already stands at this character, so glyph positions are taken
                    // relative to its first glyph: pen positions 40 and 46 in the shaped run
                    // become 0 and 6, before offsets. Rotation turns these about the pen, while
                    // the advance below stays horizontal.
                    const double Dx = G->PenX - Glyphs.front()->PenX + G->OffsetX, Dy = G->OffsetY;
                    Placed.push_back(
                        {G->Index, FPen.X + Dx * Cos - Dy * Sin, FPen.Y + Dx * Sin + Dy * Cos, Angle, G->Advance});
                    Advance += G->Advance;
                }
                FPen.X += Advance;
            }
            AddRun(RunFirst, std::move(Placed), Shaped.Metrics);
            RunFirst = RunLast;
        }
        // The first character's element decides the anchor for the whole chunk, even when spans
        // inside it have another.
        const double Shift = AnchorShare(ElementOf(First).Style.TextAnchor) * (FPen.X - ChunkStart);
        if (Shift == 0)
            return;
        for (size_t R = RunsBefore; R < FRuns.size(); ++R) {
            for (Paint::TPlacedGlyph& G : FRuns[R].Glyphs)
                G.X -= Shift;
            FRuns[R].Box = Gfx::ZVTransformRect(*FRuns[R].Box, Gfx::CreateTranslateZVMatrix(static_cast<float>(-Shift), 0));
        }
        // The pen moves back too, so a following chunk that sets only y starts at the shifted end
        // of this one.
        FPen.X -= Shift;
    }

    // The characters of a text path, one run after the other from its start offset, anchored there.
    void LayOnPath(const TSVGTextPath& OnPath, size_t First, size_t End)
    {
        Gfx::TZVPathData Path;
        // Without a path the characters get no runs at all. FPen is not touched in this method, so
        // text after a path goes on from where the pen stood before it.
        if (!PathOf(OnPath, Path))
            return;
        const Paint::TTextPath Along(Path);
        const TSVGLength& Offset = OnPath.StartOffset();
        // A percent offset holds a fraction: 0.25 on a path 200 long starts at 50.
        const double Start =
            Offset.Unit() == TSVGUnit::Percent ? Offset.Value() * Along.Length() : Offset.ToPixels(Along.Length());
        struct TShapedRun {
            size_t First;
            Paint::TShapedText Text;
        };
        // All runs are shaped before the first is placed, because the anchor needs their total
        // advance.
        std::vector<TShapedRun> Runs;
        double Total = 0;
        for (size_t RunFirst = First; RunFirst < End;) {
            const size_t RunLast = RunEnd(RunFirst, End);
            Runs.push_back({RunFirst, Shape(RunFirst, RunLast)});
            Total += Runs.back().Text.Metrics.Advance;
            RunFirst = RunLast;
        }
        // With a start of 50 and a total of 40, Middle begins at 30 and End at 10.
        double Distance = Start - AnchorShare(ElementOf(First).Style.TextAnchor) * Total;
        for (const TShapedRun& Run : Runs) {
            std::vector<Paint::TPlacedGlyph> Placed;
            Along.Place(Run.Text, Distance, Placed);
            AddRun(Run.First, std::move(Placed), Run.Text.Metrics);
            // A run uses up its advance even when Place gives it no glyphs.
            Distance += Run.Text.Metrics.Advance;
        }
    }

    std::vector<TElementEntry> FElements;
    std::vector<TSVGTextLayoutInput> FInputs;
    std::vector<TCharacter> FCharacters;
    std::vector<TSVGLaidRun> FRuns;
    TPen FPen;
};

} // namespace

std::vector<TSVGTextRun> LayoutText(const TSVGCustomText& Text, const TSVGStyleValues& Inherited)
{
    TTextLayout Layout(Text, Inherited);
    if (!Text.FLayoutCache)
        Text.FLayoutCache = std::make_unique<TSVGTextLayoutCache>();
    // The cache is written through a const Text, so calls for the same text must not overlap on
    // different threads.
    TSVGTextLayoutCache& Cache = *Text.FLayoutCache;
    if (Layout.Inputs() != Cache.Inputs) {
        // Inputs are replaced after Run has succeeded, so a layout that throws leaves the earlier
        // pair matching.
        Cache.Runs = Layout.Run();
        Cache.Inputs = Layout.Inputs();
    }
    return Layout.Styled(Cache.Runs);
}

std::optional<Gfx::TRectF> RunBounds(const TSVGTextRun& Run, const Gfx::TMatrix& M)
{
    if (!Run.Box)
        return std::nullopt;
    return Gfx::ZVTransformRect(*Run.Box, M);
}

// The surface is declared before the context and so is created first, as cairo_create needs it.
TSVGScratchContext::TSVGScratchContext()
    : FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), FContext(cairo_create(FSurface))
{
}

TSVGScratchContext::~TSVGScratchContext()
{
    cairo_destroy(FContext);
    cairo_surface_destroy(FSurface);
}

} // namespace Svg
