#include "platform/svg/SVGParser.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Svg {

namespace {

// Deeper nesting than this is refused rather than risking the stack.
constexpr int MaxDepth = 200;

constexpr std::string_view SVGNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view XLinkNamespace = "http://www.w3.org/1999/xlink";

// The namespace a prefix ("" for the default) stands for at Node, or null when none is declared.
const char* NamespaceOf(const pugi::xml_node& Node, std::string_view Prefix)
{
    const std::string Declaration = Prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(Prefix);
    for (pugi::xml_node N = Node; N; N = N.parent())
        if (const pugi::xml_attribute A = N.attribute(Declaration.c_str()))
            return A.value();
    return nullptr;
}

// Whether the default namespace at Node is SVG, where its parent's is DefaultSvg.
bool DefaultIsSvg(const pugi::xml_node& Node, bool ParentDefaultSvg)
{
    const pugi::xml_attribute Declared = Node.attribute("xmlns");
    return Declared ? Declared.value() == SVGNamespace : ParentDefaultSvg;
}

// The local name of an SVG element, under any prefix bound to the SVG namespace; empty for an
// element of another namespace. The svg prefix undeclared counts as SVG, as files mean it.
std::string_view SVGLocalName(const pugi::xml_node& Node, bool DefaultSvg)
{
    const std::string_view Name = Node.name();
    const size_t Colon = Name.find(':');
    if (Colon == std::string_view::npos)
        return DefaultSvg ? Name : std::string_view();
    const std::string_view Prefix = Name.substr(0, Colon);
    const char* Namespace = NamespaceOf(Node, Prefix);
    const bool Svg = Namespace ? Namespace == SVGNamespace : Prefix == "svg";
    return Svg ? Name.substr(Colon + 1) : std::string_view();
}

// An attribute's name as the elements know it: one under a prefix bound to the XLink namespace
// reads as xlink:name.
std::string AttributeName(const pugi::xml_node& Node, std::string_view Name)
{
    const size_t Colon = Name.find(':');
    if (Colon == std::string_view::npos || Name.starts_with("xlink:") || Name.starts_with("xml"))
        return std::string(Name);
    const char* Namespace = NamespaceOf(Node, Name.substr(0, Colon));
    if (Namespace && Namespace == XLinkNamespace)
        return "xlink:" + std::string(Name.substr(Colon + 1));
    return std::string(Name);
}

// The references ("&name;") to the entities that the document type declares; they are never
// expanded, which keeps entity bombs and external files out.
std::vector<std::string> DeclaredEntityReferences(const pugi::xml_document& Xml)
{
    std::vector<std::string> References;
    for (const pugi::xml_node& Node : Xml.children()) {
        if (Node.type() != pugi::node_doctype)
            continue;
        const std::string_view Doctype = Node.value();
        for (size_t At = Doctype.find("<!ENTITY"); At != std::string_view::npos; At = Doctype.find("<!ENTITY", At + 1)) {
            size_t Start = Doctype.find_first_not_of(" \t\r\n", At + 8);
            if (Start == std::string_view::npos || Doctype[Start] == '%')
                continue;
            const size_t End = std::min(Doctype.find_first_of(" \t\r\n>", Start), Doctype.size());
            References.push_back("&" + std::string(Doctype.substr(Start, End - Start)) + ";");
        }
    }
    return References;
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
        {"svg", Make<TSVGNestedSVG>},
        {"symbol", Make<TSVGSymbol>},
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
    std::vector<std::pair<std::string, const char*>> Attributes;
    for (const pugi::xml_attribute& A : Node.attributes())
        Attributes.emplace_back(AttributeName(Node, A.name()), A.value());
    const bool PlainHref = std::any_of(Attributes.begin(), Attributes.end(), [](const auto& A) { return A.first == "href"; });
    const char* Style = nullptr;
    for (const auto& [Name, Value] : Attributes) {
        if (Name == "style")
            Style = Value;
        else if (First(Name))
            Element.ReadAttribute(Name, Value);
    }
    if (Style)
        Element.ReadAttribute("style", Style);
    for (const auto& [Name, Value] : Attributes)
        if (Name != "style" && !First(Name) && !(PlainHref && Name == "xlink:href"))
            Element.ReadAttribute(Name, Value);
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
    TTreeBuilder(TSVGDocument& Document, std::vector<std::string> EntityReferences)
        : FDocument(Document), FEntityReferences(std::move(EntityReferences))
    {
    }

    void Build(const pugi::xml_node& Root, bool DefaultSvg)
    {
        // The root's viewport first: percentages of its own lengths count from it.
        for (const char* Name : {"width", "height", "viewBox"})
            if (const pugi::xml_attribute A = Root.attribute(Name))
                FDocument.ReadAttribute(Name, A.value());
        ReadAttributes(FDocument, Root);
        ReadChildren(FDocument, Root, 1, DefaultSvg);
        TrimTextEnds();
    }

private:
    void ReadChildren(TSVGElement& Parent, const pugi::xml_node& Node, int Depth, bool DefaultSvg)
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
            const bool ChildDefaultSvg = DefaultIsSvg(Child, DefaultSvg);
            const std::string_view Tag = SVGLocalName(Child, ChildDefaultSvg);
            const TFactory Factory = FactoryFor(Tag);
            if (!Factory || !Accepts(Parent, Tag) || UsesEntity(Child))
                continue;
            SeenElement = true;
            TSVGElement* Element = Factory(&FDocument);
            Parent.Items().Add(Element);
            ReadAttributes(*Element, Child);
            ReadChildren(*Element, Child, Depth + 1, ChildDefaultSvg);
        }
    }

    // Whether an attribute of Node, or its own text, refers to a declared entity.
    bool UsesEntity(const pugi::xml_node& Node) const
    {
        if (FEntityReferences.empty())
            return false;
        const auto Refers = [&](std::string_view Text) {
            return std::any_of(FEntityReferences.begin(), FEntityReferences.end(),
                               [&](const std::string& R) { return Text.find(R) != std::string_view::npos; });
        };
        for (const pugi::xml_attribute& A : Node.attributes())
            if (Refers(A.value()))
                return true;
        for (const pugi::xml_node& Child : Node.children())
            if ((Child.type() == pugi::node_pcdata || Child.type() == pugi::node_cdata) && Refers(Child.value()))
                return true;
        return false;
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
    const std::vector<std::string> FEntityReferences;
    std::vector<TTextRun> FTextRuns;
};

} // namespace

void ParseSVG(TSVGDocument& Document, const char* Data, size_t Size)
{
    pugi::xml_document Xml;
    // The default flags expand only the predefined entities; the document type is read for the
    // names of the entities it declares. The space between two spans of a text is text too.
    const pugi::xml_parse_result Result =
        Xml.load_buffer(Data, Size, pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype);
    if (!Result)
        throw Rtl::ESVGLoadError(std::string("Malformed XML: ") + Result.description() + " at offset " +
                                 std::to_string(Result.offset));
    const pugi::xml_node Root = Xml.document_element();
    const bool DefaultSvg = Root && DefaultIsSvg(Root, true);
    if (!Root || SVGLocalName(Root, DefaultSvg) != "svg")
        throw Rtl::ESVGLoadError(Root ? "The root element is <" + std::string(Root.name()) + ">, not an SVG <svg>"
                                      : std::string("The document has no root element"));
    TTreeBuilder(Document, DeclaredEntityReferences(Xml)).Build(Root, DefaultSvg);
}

} // namespace Svg
