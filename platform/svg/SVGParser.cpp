#include "platform/svg/SVGParser.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGDocument.h"

#include <pugixml.hpp>

#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Svg {

namespace {

// Deeper nesting than this is refused rather than risking the stack.
constexpr int MaxDepth = 200;

std::string_view LocalName(const pugi::xml_node& Node)
{
    std::string_view Name = Node.name();
    if (Name.starts_with("svg:"))
        Name.remove_prefix(4);
    return Name;
}

using TFactory = TSVGElement* (*)(TSVGDocument*);

template <class T>
TSVGElement* Make(TSVGDocument* Document)
{
    return new T(Document);
}

// The class for a tag; null for elements this renderer keeps out of the drawing.
TFactory FactoryFor(std::string_view Tag)
{
    struct TEntry {
        std::string_view Tag;
        TFactory Factory;
    };
    static constexpr TEntry Entries[] = {
        {"g", Make<TSVGGroup>},
        {"svg", Make<TSVGGroup>},
        {"defs", Make<TSVGDefs>},
        {"use", Make<TSVGUse>},
        {"path", Make<TSVGPath>},
        {"rect", Make<TSVGRectangle>},
        {"circle", Make<TSVGCircle>},
        {"ellipse", Make<TSVGEllipse>},
        {"line", Make<TSVGLine>},
        {"polyline", Make<TSVGPolyline>},
        {"polygon", Make<TSVGPolygon>},
        {"text", Make<TSVGText>},
        {"tspan", Make<TSVGTextSpan>},
        {"textPath", Make<TSVGTextPath>},
        {"linearGradient", Make<TSVGLinearGradient>},
        {"radialGradient", Make<TSVGRadialGradient>},
        {"stop", Make<TSVGGradientStop>},
    };
    for (const TEntry& E : Entries)
        if (E.Tag == Tag)
            return E.Factory;
    return nullptr;
}

// Which children a parent of this kind takes.
bool Accepts(const TSVGElement& Parent, std::string_view Tag)
{
    if (dynamic_cast<const TSVGCustomGradient*>(&Parent))
        return Tag == "stop";
    if (Tag == "stop")
        return false;
    if (dynamic_cast<const TSVGCustomText*>(&Parent))
        return Tag == "tspan" || Tag == "textPath";
    if (Tag == "tspan" || Tag == "textPath")
        return false;
    return dynamic_cast<const TSVGGroup*>(&Parent) || dynamic_cast<const TSVGDefs*>(&Parent) ||
           dynamic_cast<const TSVGDocument*>(&Parent);
}

// What other values count from is read first: font-size (em lengths) and color (currentColor),
// and the style attribute, which may set them too. Style is read again last, whatever its place,
// so that it outranks the attributes. href wins over xlink:href.
void ReadAttributes(TSVGElement& Element, const pugi::xml_node& Node)
{
    const auto First = [](std::string_view Name) { return Name == "font-size" || Name == "color"; };
    const bool PlainHref = Node.attribute("href");
    const char* Style = nullptr;
    for (const pugi::xml_attribute& A : Node.attributes()) {
        if (std::strcmp(A.name(), "style") == 0)
            Style = A.value();
        else if (First(A.name()))
            Element.ReadAttribute(A.name(), A.value());
    }
    if (Style)
        Element.ReadAttribute("style", Style);
    for (const pugi::xml_attribute& A : Node.attributes()) {
        const std::string_view Name = A.name();
        if (Name != "style" && !First(Name) && !(PlainHref && Name == "xlink:href"))
            Element.ReadAttribute(Name, A.value());
    }
    if (Style)
        Element.ReadAttribute("style", Style);
}

// Whitespace as SVG shows it by default: runs become one space.
std::string CollapseSpaces(std::string_view Text)
{
    std::string Result;
    bool Space = false;
    for (char C : Text) {
        if (C == '\n' || C == '\r')
            continue;
        if (C == ' ' || C == '\t') {
            Space = true;
            continue;
        }
        if (Space)
            Result += ' ';
        Space = false;
        Result += C;
    }
    if (Space)
        Result += ' ';
    return Result;
}

class TTreeBuilder {
public:
    explicit TTreeBuilder(TSVGDocument& Document) : FDocument(Document) {}

    void Build(const pugi::xml_node& Root)
    {
        ReadAttributes(FDocument, Root);
        ReadChildren(FDocument, Root, 1);
        TrimTextEnds();
    }

private:
    void ReadChildren(TSVGElement& Parent, const pugi::xml_node& Node, int Depth)
    {
        if (Depth > MaxDepth)
            throw Rtl::ESVGLoadError("Elements are nested more than " + std::to_string(MaxDepth) + " levels deep");
        auto* Text = dynamic_cast<TSVGCustomText*>(&Parent);
        bool SeenElement = false;
        for (const pugi::xml_node& Child : Node.children()) {
            if (Child.type() == pugi::node_pcdata || Child.type() == pugi::node_cdata) {
                if (Text)
                    AddCharacters(*Text, Child.value(), SeenElement);
                continue;
            }
            if (Child.type() != pugi::node_element)
                continue;
            const std::string_view Tag = LocalName(Child);
            const TFactory Factory = FactoryFor(Tag);
            if (!Factory || !Accepts(Parent, Tag))
                continue;
            SeenElement = true;
            TSVGElement* Element = Factory(&FDocument);
            Parent.Items().Add(Element);
            ReadAttributes(*Element, Child);
            ReadChildren(*Element, Child, Depth + 1);
        }
    }

    // Characters after a child span continue in a span of their own, to keep their order.
    void AddCharacters(TSVGCustomText& Text, std::string_view Characters, bool AfterElement)
    {
        const std::string Collapsed = CollapseSpaces(Characters);
        if (Collapsed.empty())
            return;
        TSVGCustomText* Target = &Text;
        if (AfterElement) {
            Target = new TSVGTextSpan(&FDocument);
            Text.Items().Add(Target);
        }
        Target->SetText(Target->Text() + Collapsed);
        const TSVGElement* Outermost = &Text;
        while (dynamic_cast<const TSVGCustomText*>(Outermost->Parent()))
            Outermost = Outermost->Parent();
        FTextRuns.push_back({Outermost, Target});
    }

    // Leading spaces of each outermost text element and trailing ones go, and a space right
    // after one, as runs of spaces collapse across spans; a run left empty passes that on.
    void TrimTextEnds()
    {
        for (size_t First = 0; First < FTextRuns.size();) {
            size_t End = First + 1;
            while (End < FTextRuns.size() && FTextRuns[End].Owner == FTextRuns[First].Owner)
                ++End;
            bool AfterSpace = true;
            for (size_t I = First; I < End; ++I) {
                std::string T = FTextRuns[I].Run->Text();
                if (AfterSpace && !T.empty() && T.front() == ' ')
                    T.erase(0, 1);
                if (!T.empty())
                    AfterSpace = T.back() == ' ';
                FTextRuns[I].Run->SetText(T);
            }
            for (size_t I = End; I-- > First;) {
                std::string T = FTextRuns[I].Run->Text();
                if (T.empty())
                    continue;
                if (T.back() == ' ')
                    T.pop_back();
                FTextRuns[I].Run->SetText(T);
                break;
            }
            First = End;
        }
    }

    struct TTextRun {
        const TSVGElement* Owner; // the outermost text element
        TSVGCustomText* Run;
    };
    TSVGDocument& FDocument;
    std::vector<TTextRun> FTextRuns;
};

} // namespace

void ParseSVG(TSVGDocument& Document, const char* Data, size_t Size)
{
    pugi::xml_document Xml;
    // The default flags expand only the predefined entities and read no document type; the
    // space between two spans of a text is text too.
    const pugi::xml_parse_result Result = Xml.load_buffer(Data, Size, pugi::parse_default | pugi::parse_ws_pcdata);
    if (!Result)
        throw Rtl::ESVGLoadError(std::string("Malformed XML: ") + Result.description() + " at offset " +
                                 std::to_string(Result.offset));
    const pugi::xml_node Root = Xml.document_element();
    if (!Root || LocalName(Root) != "svg")
        throw Rtl::ESVGLoadError(Root ? "The root element is <" + std::string(Root.name()) + ">, not <svg>"
                                      : std::string("The document has no root element"));
    TTreeBuilder(Document).Build(Root);
}

} // namespace Svg
