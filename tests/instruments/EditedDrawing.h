#pragma once
// An instrument whose drawing is its shipped one edited by the test: an id taken away, an
// element of another kind, or text that does not load at all, which leaves it no drawing.

#include "framework/ZV.Dravik.Host.h"
#include "platform/rtl/Exceptions.h"

#include <functional>
#include <string>
#include <string_view>

namespace ZV::Dravik::Testing {

// The shipped drawing's text with every From replaced by To.
inline std::string Replaced(std::string Text, std::string_view From, std::string_view To)
{
    for (size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
        Text.replace(At, From.size(), To);
    return Text;
}

template <class TInstrument>
class TEditedDrawing : public TInstrument {
public:
    // Set before the instrument is made.
    static inline std::function<std::string(const std::string&)> Edit;
    // The element the class makes its moving element.
    static inline std::string MovingId;

protected:
    void LoadSVGResource(const std::string& Name) override
    {
        const Rtl::TResourceEntry* Shipped = DravikResources().Find(Name);
        if (!Shipped)
            throw Rtl::EResNotFound("no drawing " + Name);
        this->SetActiveSVGElement(nullptr);
        try {
            this->FSVG->LoadFromText(Edit(std::string(reinterpret_cast<const char*>(Shipped->Data), Shipped->Size)));
        } catch (const Rtl::ESVGLoadError&) {
            // Left without a drawing, as a failed load leaves the document.
        }
        Svg::TSVGGraphicElement* Moving = nullptr;
        if (this->FSVG->IdTable().TryGetValue(MovingId, Moving))
            this->SetActiveSVGElement(Moving);
    }
};

} // namespace ZV::Dravik::Testing
