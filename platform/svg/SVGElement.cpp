/*
 * Keeps the element tree consistent: an element's parent pointer and its parent's child list
 * change together, and the document's element registry and id table follow. Add, Clone and
 * CloneTree place elements through Insert, which checks the move before it unlinks the element
 * from its old parent. Insert and DetachFromParent report to the document through Changed.
 * Destruction takes the children first, then the parent link, then the id and the registration, so
 * the document's tables must still exist at that point.
 */
#include "platform/svg/SVGElement.h"

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGDocument.h"
#include "platform/svg/SVGValueParser.h"

#include <algorithm>

namespace Svg {

TSVGElement* TSVGElementList::operator[](int Index) const
{
    if (Index < 0 || Index >= Count())
        throw Rtl::EArgumentOutOfRange("Item index " + std::to_string(Index) + " is out of range (count " +
                                       std::to_string(Count()) + ")");
    return FItems[static_cast<size_t>(Index)];
}

int TSVGElementList::IndexOf(const TSVGElement* Element) const
{
    const auto Found = std::find(FItems.begin(), FItems.end(), Element);
    return Found == FItems.end() ? -1 : static_cast<int>(Found - FItems.begin());
}

void TSVGElementList::Add(TSVGElement* Element)
{
    // Insert counts positions as if Element had already left, so re-adding a child must aim one
    // lower: with three children, adding one of them again uses index 2. A null Element passes
    // through to Insert, which raises.
    Insert(Count() - (Element && Element->FParent == &FOwner ? 1 : 0), Element);
}

void TSVGElementList::Insert(int Index, TSVGElement* Element)
{
    if (!Element)
        throw Rtl::Exception("Cannot add a missing element");
    // HasAncestor starts at the parent, so the owner itself needs its own test. Either case would
    // close a loop in the tree.
    if (Element == &FOwner || FOwner.HasAncestor(Element))
        throw Rtl::Exception("An element cannot contain itself");
    if (Element->FDocument != FOwner.FDocument)
        throw Rtl::Exception("The element belongs to another document");
    const int Limit = Count() - (Element->FParent == &FOwner ? 1 : 0);
    if (Index < 0 || Index > Limit)
        throw Rtl::EArgumentOutOfRange("Insert index " + std::to_string(Index) + " is out of range (count " +
                                       std::to_string(Limit) + ")");
    // Every check comes before this, so a refused insert leaves the tree as it was. Index applies
    // to the list after the removal: in A, B, C, inserting A at 2 gives B, C, A.
    Element->DetachFromParent();
    FItems.insert(FItems.begin() + Index, Element);
    Element->FParent = &FOwner;
    FOwner.Changed();
}

TSVGElement::TSVGElement(TSVGDocument* Document) : FDocument(Document)
{
    if (FDocument)
        FDocument->ElementCreated(this);
}

TSVGElement::~TSVGElement()
{
    FreeChildren();
    DetachFromParent();
    if (FDocument) {
        if (!FId.empty())
            FDocument->FIdTable.Remove(FId, this);
        FDocument->ElementDestroyed(this);
    }
}

void TSVGElement::SetId(const std::string& Value)
{
    if (Value == FId)
        return;
    // The table entry is filed under the old id, so it has to go before FId is overwritten.
    if (FDocument && !FId.empty())
        FDocument->FIdTable.Remove(FId, this);
    FId = Value;
    if (FDocument && !FId.empty())
        FDocument->FIdTable.Add(FId, this);
}

TSVGElement* TSVGElement::Clone(TSVGDocument* Document) const
{
    TSVGDocument* Target = Document ? Document : FDocument;
    TSVGElement* Copy = CloneTree(Target);
    // The copy has no parent yet, so an original at index 2 gets its copy at 3, which is valid
    // even when the original is last.
    if (Target == FDocument && FParent)
        FParent->FItems.Insert(FParent->FItems.IndexOf(this) + 1, Copy);
    return Copy;
}

TSVGElement* TSVGElement::CloneTree(TSVGDocument* Document) const
{
    TSVGElement* Copy = NewInstance(Document);
    try {
        Copy->CopyFrom(*this);
        for (const TSVGElement* Child : FItems)
            Copy->FItems.Add(Child->CloneTree(Document));
    } catch (...) {
        // Deleting the partial copy also frees the child copies already attached to it.
        delete Copy;
        throw;
    }
    return Copy;
}

bool TSVGElement::HasAncestor(const TSVGElement* Ancestor) const
{
    if (!Ancestor)
        return false;
    for (const TSVGElement* P = FParent; P; P = P->FParent)
        if (P == Ancestor)
            return true;
    return false;
}

Gfx::TRectF TSVGElement::GetBounds() const { return {}; }

void TSVGElement::Changed()
{
    if (FDocument)
        FDocument->NotifyChanged();
}

void TSVGElement::BeginUpdate()
{
    if (FDocument)
        FDocument->OpenUpdate();
}

void TSVGElement::EndUpdate()
{
    if (FDocument)
        FDocument->CloseUpdate();
}

bool TSVGElement::ReadAttribute(std::string_view Name, std::string_view Value)
{
    if (Name != "id")
        return false;
    SetId(std::string(Value));
    return true;
}

std::optional<float> TSVGElement::LengthAttribute(std::string_view Value, TSVGAxis Axis) const
{
    const auto Length = ParseLength(Value);
    if (!Length)
        return std::nullopt;
    const double Reference = FDocument ? FDocument->PercentReference(Axis) : 0;
    // The default style's size serves when neither this element nor an ancestor is a graphic
    // element. Only em and ex need the search for the nearest one.
    double FontSize = TSVGStyleValues().FontSize;
    if (Length->Unit() == TSVGUnit::Em || Length->Unit() == TSVGUnit::Ex)
        for (const TSVGElement* E = this; E; E = E->Parent())
            if (const auto* Graphic = dynamic_cast<const TSVGGraphicElement*>(E)) {
                FontSize = Graphic->ComputedStyle().FontSize;
                break;
            }
    return ClampCoordinate(Length->ToPixels(Reference, FontSize));
}

// The id and the children are left out: CloneTree copies the children itself.
void TSVGElement::CopyFrom(const TSVGElement& Source) { FTag = Source.FTag; }

void TSVGElement::FreeChildren()
{
    while (!FItems.FItems.empty()) {
        TSVGElement* Child = FItems.FItems.back();
        FItems.FItems.pop_back();
        // With the parent cleared, the child's destructor skips DetachFromParent, so it neither
        // searches this list nor announces a change.
        Child->FParent = nullptr;
        delete Child;
    }
}

void TSVGElement::DetachFromParent()
{
    if (!FParent)
        return;
    auto& Siblings = FParent->FItems.FItems;
    // Relies on a parented element being in its parent's list; erasing at end() would be
    // undefined.
    Siblings.erase(std::find(Siblings.begin(), Siblings.end(), this));
    TSVGElement* Former = FParent;
    FParent = nullptr;
    Former->Changed();
}

} // namespace Svg
