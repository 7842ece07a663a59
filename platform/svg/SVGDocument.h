#pragma once
// The document: root of the element tree, id index, change notification, loading, and the
// mapping of its drawing into a target rectangle.

#include "platform/gdiplus/ZVGPCanvas.h"
#include "platform/graphics/Geometry.h"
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
    // viewBox to the 0, 0, width, height viewport; identity without a viewBox.
    Gfx::TMatrix ViewBoxMatrix() const;

    TSVGIdTable FIdTable;
    std::unordered_set<TSVGElement*> FElements;
    int FUpdateCount = 0;
    bool FChangePending = false;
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
