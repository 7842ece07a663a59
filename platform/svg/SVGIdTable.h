#pragma once
// The document's id index: id to element, with typed lookup.

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGClassName.h"

#include <string>
#include <unordered_map>

namespace Svg {

class TSVGElement;
class TSVGDocument;

// A hash table from keys to values that answers absence instead of raising.
template <class TKey, class TValue>
class TZVHashTable {
public:
    bool TryGetValue(const TKey& Key, TValue& Value) const
    {
        const auto Found = FTable.find(Key);
        if (Found == FTable.end())
            return false;
        Value = Found->second;
        return true;
    }
    bool ContainsKey(const TKey& Key) const { return FTable.contains(Key); }
    int Count() const { return static_cast<int>(FTable.size()); }

protected:
    std::unordered_map<TKey, TValue> FTable;
};

class TSVGIdTable : public TZVHashTable<std::string, TSVGElement*> {
public:
    using TZVHashTable::TryGetValue;

    // Finds Id as a T: false when absent; Rtl::EInvalidCast when the element is of another class.
    template <class T>
    bool TryGetValue(const std::string& Id, T*& Element) const
    {
        TSVGElement* Found = nullptr;
        if (!TryGetValue(Id, Found))
            return false;
        T* Typed = dynamic_cast<T*>(Found);
        if (!Typed)
            RaiseInvalidCast(Id, *Found, ClassNameOf(typeid(T)));
        Element = Typed;
        return true;
    }
    // The element with Id, or null.
    TSVGElement* Get(const std::string& Id) const;

private:
    friend class TSVGElement;
    friend class TSVGDocument;
    // The first element to claim an id keeps it.
    void Add(const std::string& Id, TSVGElement* Element);
    void Remove(const std::string& Id, const TSVGElement* Element);
    void Clear() { FTable.clear(); }
    [[noreturn]] static void RaiseInvalidCast(const std::string& Id, const TSVGElement& Found,
                                              const std::string& Asked);
};

} // namespace Svg
