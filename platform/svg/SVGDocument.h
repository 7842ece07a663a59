#pragma once
// The document: root of the element tree, id index, change notification, loading, and the
// mapping of its drawing into a target rectangle.

#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/graphics/Geometry.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/UpdateBracket.h"
#include "platform/svg/SVGContainers.h"
#include "platform/svg/SVGCustomText.h"
#include "platform/svg/SVGGradients.h"
#include "platform/svg/SVGGraphicElement.h"
#include "platform/svg/SVGIdTable.h"
#include "platform/svg/SVGLength.h"
#include "platform/svg/SVGShapes.h"
#include "platform/svg/SVGViewport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

namespace Svg {

enum class TSVGDrawPart : int;

// Before drawing: set Draw to false to skip it (it starts true).
using TSVGDrawingQEvent = std::function<void(Rtl::TObject* Sender, const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas,
                                             const Gfx::TRectF& Rect, bool& Draw)>;
using TSVGDrawingEvent =
    std::function<void(Rtl::TObject* Sender, const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& Rect)>;

class TSVGDocument : public TSVGGraphicElement {
public:
    // An empty document.
    TSVGDocument();
    ~TSVGDocument() override;

    // Replaces the content by the SVG text. Malformed XML or SVG raises ESVGLoadError naming
    // the fault; the document is then empty and usable. Only same-document references are
    // followed; nothing outside the text is ever read.
    void LoadFromText(const std::string& Text);
    void LoadFromData(const uint8_t* Data, size_t Size);
    // Loads the bytes from the stream's position to its end.
    void LoadFromStream(Rtl::TStream& Stream);
    // Empties the document (elements made by callers and not yet placed stay until it is freed).
    void Clear();

    TSVGIdTable& IdTable() { return FIdTable; }
    const TSVGIdTable& IdTable() const { return FIdTable; }

    // The drawing's size in px (units converted at 96 dpi; percentages or missing: the
    // viewBox's size; neither: 0).
    float GetWidth() const;
    float GetHeight() const;
    // The root viewport in drawing coordinates: the viewBox, widened to the width and
    // height's aspect as the viewBox mapping shows it, or 0, 0, width, height without one.
    Gfx::TRectF GetBounds() const override;
    // What percentages of lengths count from.
    double PercentReference(TSVGAxis Axis) const;

    // How the drawing fits into a target (FitToRect) ...
    TSVGPreserveAspectRatio& AspectRatio() { return FAspectRatio; }
    // ... and how the viewBox fits into the width and height (read from the file).
    TSVGPreserveAspectRatio& ViewBoxAspectRatio() { return FViewBoxAspectRatio; }
    // Maps drawing coordinates into Rect by both settings.
    Gfx::TMatrix FitToRect(const Gfx::TRectF& Rect) const;
    // The matrix to draw with on a canvas for a FitToRect result and its rectangle: the fit
    // already places the drawing in the rectangle, so it is the fit itself.
    Gfx::TMatrix DrawMatrix(const Gfx::TMatrix& FitMatrix, const Gfx::TRectF& Rect) const;

    // Drawing on Canvas with M (drawing coordinates to the canvas's), clipped to Rect (canvas
    // coordinates). Each call raises OnDrawing first (whose Draw flag can skip it) and OnDrawn
    // after; a canvas that has failed when the drawing ends raises Rtl::Exception naming the
    // failure instead. The whole drawing:
    void Draw(const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& Rect);
    // E and its subtree, under its ancestors' transforms, opacity and inherited styles:
    void DrawElement(const TSVGElement* E, const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& Rect);
    // Everything painted before or after E in document order, E's subtree left out (Inclusive:
    // drawn too); the groups holding E are entered with their opacity.
    void DrawElementsBefore(const TSVGElement* E, const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas,
                            const Gfx::TRectF& Rect, bool Inclusive = false);
    void DrawElementsAfter(const TSVGElement* E, const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas,
                           const Gfx::TRectF& Rect, bool Inclusive = false);
    // The topmost element painted at P (canvas coordinates, inside Rect) when drawn with M, or
    // null; a use answers for its content. Hidden elements are skipped unless IncludeHidden.
    TSVGGraphicElement* ElementAtPoint(const Gfx::TMatrix& M, Gdip::TZVGPCanvas& Canvas, const Gfx::TPointF& P,
                                       const Gfx::TRectF& Rect, bool IncludeHidden = false);
    TSVGGraphicElement* ElementAtPoint(float X, float Y, const Gfx::TMatrix& M, bool IncludeHidden = false);

    // The whole drawing's opacity, 0..1.
    float GetOpacity() const { return FOpacity; }
    void SetOpacity(float Value);
    // A disabled document draws greyed.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    bool ReadAttribute(std::string_view Name, std::string_view Value) override;

    Rtl::TNotifyEvent OnChange;
    TSVGDrawingQEvent OnDrawing;
    TSVGDrawingEvent OnDrawn;

protected:
    TSVGElement* NewInstance(TSVGDocument* Document) const override;

private:
    friend class TSVGElement;
    void ElementCreated(TSVGElement* Element);
    void ElementDestroyed(TSVGElement* Element);
    void NotifyChanged();
    void OpenUpdate();
    void CloseUpdate();
    void Reset();
    void Render(TSVGDrawPart Part, const TSVGElement* Target, bool Inclusive, const Gfx::TMatrix& M,
                Gdip::TZVGPCanvas& Canvas, const Gfx::TRectF& Rect);
    // viewBox to the 0, 0, width, height viewport; identity without a viewBox.
    Gfx::TMatrix ViewBoxMatrix() const;

    TSVGIdTable FIdTable;
    std::unordered_set<TSVGElement*> FElements;
    Rtl::TUpdateBracket FUpdate;
    // Loading and freeing announce nothing element by element.
    bool FQuiet = false;
    std::optional<TSVGLength> FWidth, FHeight;
    std::optional<Gfx::TRectF> FViewBox;
    TSVGPreserveAspectRatio FAspectRatio;
    TSVGPreserveAspectRatio FViewBoxAspectRatio;
    float FOpacity = 1;
    bool FEnabled = true;
};

} // namespace Svg
