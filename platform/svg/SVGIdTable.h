#pragma once
// The document's id index: id to element, with typed lookup.

#include "platform/rtl/Exceptions.h"
#include "platform/svg/SVGClassName.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Svg {

class TSVGElement;
class TSVGDocument;

// Hashes strings and string views alike, so that a view is looked up without a copy.
struct TStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view Text) const { return std::hash<std::string_view>{}(Text); }
};

// A hash table from keys to values that answers absence instead of raising. TLookup is what a
// key is looked up by.
template <class TKey, class TValue, class TLookup = TKey, class THash = std::hash<TKey>,
          class TEqual = std::equal_to<TKey>>
class TZVHashTable {
public:
    bool TryGetValue(const TLookup& Key, TValue& Value) const
    {
        const auto Found = FTable.find(Key);
        if (Found == FTable.end())
            return false;
        Value = Found->second;
        return true;
    }
    bool ContainsKey(const TLookup& Key) const { return FTable.contains(Key); }
    int Count() const { return static_cast<int>(FTable.size()); }

protected:
    std::unordered_map<TKey, TValue, THash, TEqual> FTable;
};

class TSVGIdTable
    : public TZVHashTable<std::string, TSVGElement*, std::string_view, TStringHash, std::equal_to<>> {
public:
    using TZVHashTable::TryGetValue;

    // Finds Id as a T: false when absent; Rtl::EInvalidCast when the element is of another class.
    template <class T>
    bool TryGetValue(std::string_view Id, T*& Element) const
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
    TSVGElement* Get(std::string_view Id) const;

private:
    friend class TSVGElement;
    friend class TSVGDocument;
    // The first element to claim an id keeps it.
    void Add(const std::string& Id, TSVGElement* Element);
    void Remove(const std::string& Id, const TSVGElement* Element);
    void Clear() { FTable.clear(); }
    [[noreturn]] static void RaiseInvalidCast(std::string_view Id, const TSVGElement& Found,
                                              const std::string& Asked);
};

} // namespace Svg
