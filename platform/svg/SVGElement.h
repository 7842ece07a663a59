#pragma once
// Base of every element of a document: identity, children, document membership, copying.

#include "platform/graphics/Geometry.h"
#include "platform/rtl/System.h"
#include "platform/svg/SVGLength.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Svg {

class TSVGDocument;
class TSVGElement;

// The ordered children of an element, which it owns.
class TSVGElementList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EArgumentOutOfRange outside 0..Count-1.
    TSVGElement* operator[](int Index) const;
    int IndexOf(const TSVGElement* Element) const;
    // Takes Element (of the same document) out of its current parent and appends or inserts it.
    // Raises EArgumentOutOfRange for a bad index, Rtl::Exception when Element is this
    // list's owner or one of its ancestors, or belongs to another document.
    void Add(TSVGElement* Element);
    void Insert(int Index, TSVGElement* Element);

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    friend class TSVGElement;
    explicit TSVGElementList(TSVGElement& Owner) : FOwner(Owner) {}
    TSVGElement& FOwner;
    std::vector<TSVGElement*> FItems;
};

class TSVGElement : public Rtl::TPersistent {
public:
    // Made for Document, without a parent: the caller puts it into an element's Items (until
    // then the document frees it with itself).
    explicit TSVGElement(TSVGDocument* Document);
    // Leaves the parent and the id table and frees the children.
    ~TSVGElement() override;
    TSVGElement(const TSVGElement&) = delete;
    TSVGElement& operator=(const TSVGElement&) = delete;

    const std::string& Id() const { return FId; }
    // Re-registers the element under its new id; an empty id takes it out of the table.
    void SetId(const std::string& Value);
    TSVGElementList& Items() { return FItems; }
    const TSVGElementList& Items() const { return FItems; }
    TSVGElement* Parent() const { return FParent; }
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t Value) { FTag = Value; }
    TSVGDocument* GetDocument() const { return FDocument; }

    // A deep copy made in Document, without ids. When Document is this element's own and the
    // element has a parent, the copy is inserted right after it; otherwise it has no parent.
    TSVGElement* Clone(TSVGDocument* Document) const;
    // True when Ancestor is this element's parent, grandparent and so on.
    bool HasAncestor(const TSVGElement* Ancestor) const;

    // Own coordinates, own matrix not applied; empty when the element has no geometry.
    virtual Gfx::TRectF GetBounds() const;

    // Marks the document changed (OnChange, or once at the end of an update bracket).
    void Changed();
    void BeginUpdate();
    void EndUpdate();

    // Reads one attribute of the file; false when the element does not know it.
    virtual bool ReadAttribute(std::string_view Name, std::string_view Value);
    // A length attribute in user units, percentages of the document's viewport along Axis and
    // em and ex of the element's font; nothing when malformed.
    std::optional<float> LengthAttribute(std::string_view Value, TSVGAxis Axis) const;

protected:
    // A new, empty element of the same class, made for Document.
    virtual TSVGElement* NewInstance(TSVGDocument* Document) const = 0;
    // Copies this class's own values from Source (of the same class); overrides call the
    // inherited one first.
    virtual void CopyFrom(const TSVGElement& Source);
    // Detaches every child and frees it; documents call it before their own state goes.
    void FreeChildren();

    TSVGDocument* FDocument = nullptr;

private:
    friend class TSVGElementList;
    TSVGElement* CloneTree(TSVGDocument* Document) const;
    void DetachFromParent();

    std::string FId;
    TSVGElementList FItems{*this};
    TSVGElement* FParent = nullptr;
    int32_t FTag = 0;
};

} // namespace Svg
