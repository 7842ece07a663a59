#pragma once
// Published properties: each streamable class lists its properties in declaration order with
// their kind, reader, writer, declared default and stored test, so that form streaming can
// write and read any object through a TPersistent reference.
//
// A table is declared once per class, usually as a function-local static:
//
//   using P = Rtl::TPublished<TGauge>;
//   static const Rtl::TPropertyTable Table{
//       SharedColourProperties,                                  // a group of shared entries
//       P::Single("Max", &TGauge::Max, &TGauge::SetMax).Default(100.0f).StoredWhen(&TGauge::IsMaxStored),
//       P::Enumeration("Kind", KindNames, &TGauge::Kind, &TGauge::SetKind).Default(TGauge::ckRound),
//       P::Object("Font", [](TGauge& G) -> Rtl::TPersistent& { return G.Font(); }),
//   };
//
// Readers and writers are member functions or lambdas. Values cross the table generically:
// enumerations as ordinals, sets as a bit mask (bit i = identifier i), string lists as vectors.

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Rtl {

enum class TTypeKind {
    Integer,     // int32_t
    Single,      // float
    Double,      // double, date-time values too
    String,      // UTF-8 std::string
    Boolean,     // bool
    Enumeration, // int32_t ordinal into the identifiers
    Set,         // uint64_t mask over the identifiers
    StringList,  // std::vector<std::string>
    Color,       // uint32_t 0xAARRGGBB
    Object       // a sub-object streamed through its own table
};

using TStringListValue = std::vector<std::string>;
using TPropertyValue =
    std::variant<bool, int32_t, uint32_t, uint64_t, float, double, std::string, TStringListValue>;

// True when Value holds the alternative that properties of Kind take.
bool HoldsKind(const TPropertyValue& Value, TTypeKind Kind);

class TPropertyInfo {
public:
    using TGetter = std::function<TPropertyValue(const TPersistent& Instance)>;
    using TSetter = std::function<void(TPersistent& Instance, const TPropertyValue& Value)>;
    using TObjectGetter = std::function<TPersistent*(TPersistent& Instance)>;
    using TStoredTest = std::function<bool(const TPersistent& Instance)>;

    // A value property. Identifiers name the ordinals of an enumeration or the bits of a set.
    TPropertyInfo(std::string Name, TTypeKind Kind, std::vector<std::string> Identifiers, TGetter Read,
                  TSetter Write);
    // An object property: the sub-object is written and read through its own table.
    TPropertyInfo(std::string Name, TObjectGetter Read);

    const std::string& Name() const { return FName; }
    TTypeKind Kind() const { return FKind; }
    const std::vector<std::string>& Identifiers() const { return FIdentifiers; }

    // EInvalidCast for an object property or an instance of another class.
    TPropertyValue Get(const TPersistent& Instance) const;
    // EInvalidCast for a value of another kind, EArgumentOutOfRange for an ordinal or set
    // bit without identifier; exceptions of the class's setter pass through.
    void Set(TPersistent& Instance, const TPropertyValue& Value) const;
    // The sub-object of an object property (may be nullptr); EInvalidCast for other kinds.
    TPersistent* GetObject(TPersistent& Instance) const;

    const std::optional<TPropertyValue>& Default() const { return FDefault; }
    void SetDefault(TPropertyValue Value);
    void SetStoredTest(TStoredTest Test) { FStoredTest = std::move(Test); }

    // The stored test; True when there is none.
    bool IsStored(const TPersistent& Instance) const;
    // What form streaming writes: stored, and different from the default when there is one.
    bool ShouldStore(const TPersistent& Instance) const;

private:
    std::string FName;
    TTypeKind FKind;
    std::vector<std::string> FIdentifiers;
    TGetter FGet;
    TSetter FSet;
    TObjectGetter FGetObject;
    std::optional<TPropertyValue> FDefault;
    TStoredTest FStoredTest;
};

class TPropertyTable;

// One entry of a table's declaration: a single property or a whole group of them.
class TPropertyEntry {
public:
    TPropertyEntry(const TPropertyInfo& Info) : FInfos{Info} {}
    TPropertyEntry(const TPropertyTable& Group);

private:
    friend class TPropertyTable;
    std::vector<TPropertyInfo> FInfos;
};

// Properties in declaration order; also serves as a group that other tables include.
class TPropertyTable {
public:
    TPropertyTable() = default;
    // Exception when two entries share a name (regardless of case).
    TPropertyTable(std::initializer_list<TPropertyEntry> Entries);

    // The property of that name regardless of case; nullptr when there is none.
    const TPropertyInfo* Find(std::string_view Name) const;

    const std::vector<TPropertyInfo>& Properties() const { return FInfos; }
    auto begin() const { return FInfos.begin(); }
    auto end() const { return FInfos.end(); }
    size_t size() const { return FInfos.size(); }

private:
    std::vector<TPropertyInfo> FInfos;
};

inline TPropertyEntry::TPropertyEntry(const TPropertyTable& Group) : FInfos(Group.Properties()) {}

namespace Detail {

// The instance as the class a table entry was declared for.
template <class T, class TInstance>
auto& As(TInstance& Instance, const std::string& Property)
{
    using TTarget = std::conditional_t<std::is_const_v<TInstance>, const T, T>;
    auto* Typed = dynamic_cast<TTarget*>(&Instance);
    if (!Typed)
        throw EInvalidCast("Property " + Property + " is not a property of this object's class");
    return *Typed;
}

template <class V>
auto ToStorage(const V& Value)
{
    if constexpr (std::is_enum_v<V>)
        return static_cast<int32_t>(Value);
    else
        return Value;
}

template <class V>
V FromStorage(const TPropertyValue& Value)
{
    if constexpr (std::is_enum_v<V>)
        return static_cast<V>(std::get<int32_t>(Value));
    else
        return std::get<V>(Value);
}

} // namespace Detail

// A table entry being declared for class T, whose values are V on the class's side.
template <class T, class V>
class TPropertyDecl : public TPropertyInfo {
public:
    explicit TPropertyDecl(TPropertyInfo Info) : TPropertyInfo(std::move(Info)) {}

    // Takes V itself, so that Default(0) on a Single property is the float 0.
    template <class U = V>
        requires(!std::is_void_v<U>)
    TPropertyDecl Default(const std::type_identity_t<U>& Value) const
    {
        TPropertyDecl Result = *this;
        Result.SetDefault(TPropertyValue(Detail::ToStorage(Value)));
        return Result;
    }

    // Test: a predicate on const T& or a const member function answering bool.
    template <class F>
    TPropertyDecl StoredWhen(F Test) const
    {
        TPropertyDecl Result = *this;
        Result.SetStoredTest([Test, Property = Name()](const TPersistent& Instance) {
            return static_cast<bool>(std::invoke(Test, Detail::As<T>(Instance, Property)));
        });
        return Result;
    }
};

// Builders of table entries for class T. Read is invoked on const T&, Write on T& with the value.
template <class T>
struct TPublished {
    template <class G, class S>
    static TPropertyDecl<T, int32_t> Integer(std::string Name, G Read, S Write)
    {
        return Make<int32_t>(std::move(Name), TTypeKind::Integer, {}, std::move(Read), std::move(Write));
    }

    template <class G, class S>
    static TPropertyDecl<T, float> Single(std::string Name, G Read, S Write)
    {
        return Make<float>(std::move(Name), TTypeKind::Single, {}, std::move(Read), std::move(Write));
    }

    template <class G, class S>
    static TPropertyDecl<T, double> Double(std::string Name, G Read, S Write)
    {
        return Make<double>(std::move(Name), TTypeKind::Double, {}, std::move(Read), std::move(Write));
    }

    template <class G, class S>
    static TPropertyDecl<T, std::string> String(std::string Name, G Read, S Write)
    {
        return Make<std::string>(std::move(Name), TTypeKind::String, {}, std::move(Read), std::move(Write));
    }

    template <class G, class S>
    static TPropertyDecl<T, bool> Boolean(std::string Name, G Read, S Write)
    {
        return Make<bool>(std::move(Name), TTypeKind::Boolean, {}, std::move(Read), std::move(Write));
    }

    template <class G, class S>
    static TPropertyDecl<T, uint32_t> Color(std::string Name, G Read, S Write)
    {
        return Make<uint32_t>(std::move(Name), TTypeKind::Color, {}, std::move(Read), std::move(Write));
    }

    // The enumeration type is what Read answers; Identifiers name its ordinals from 0.
    template <class G, class S>
    static auto Enumeration(std::string Name, std::vector<std::string> Identifiers, G Read, S Write)
    {
        using E = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        static_assert(std::is_enum_v<E>, "an enumeration property reads an enumeration");
        return Make<E>(std::move(Name), TTypeKind::Enumeration, std::move(Identifiers), std::move(Read),
                       std::move(Write));
    }

    // Read answers the mask (bit i for Identifiers[i]); Write receives one.
    template <class G, class S>
    static TPropertyDecl<T, uint64_t> Set(std::string Name, std::vector<std::string> Identifiers, G Read, S Write)
    {
        return Make<uint64_t>(std::move(Name), TTypeKind::Set, std::move(Identifiers), std::move(Read),
                              std::move(Write));
    }

    template <class G, class S>
    static TPropertyDecl<T, TStringListValue> StringList(std::string Name, G Read, S Write)
    {
        return Make<TStringListValue>(std::move(Name), TTypeKind::StringList, {}, std::move(Read),
                                      std::move(Write));
    }

    // Read is invoked on T& and answers the sub-object by reference or pointer.
    template <class G>
    static TPropertyDecl<T, void> Object(std::string Name, G Read)
    {
        std::string Property = Name;
        return TPropertyDecl<T, void>(TPropertyInfo(
            std::move(Name), [Read, Property](TPersistent& Instance) -> TPersistent* {
                decltype(auto) Sub = std::invoke(Read, Detail::As<T>(Instance, Property));
                if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(Sub)>>)
                    return Sub;
                else
                    return &Sub;
            }));
    }

private:
    template <class V, class G, class S>
    static TPropertyDecl<T, V> Make(std::string Name, TTypeKind Kind, std::vector<std::string> Identifiers,
                                    G Read, S Write)
    {
        std::string Property = Name;
        auto Getter = [Read, Property](const TPersistent& Instance) {
            return TPropertyValue(Detail::ToStorage(static_cast<V>(std::invoke(Read, Detail::As<T>(Instance, Property)))));
        };
        auto Setter = [Write, Property](TPersistent& Instance, const TPropertyValue& Value) {
            std::invoke(Write, Detail::As<T>(Instance, Property), Detail::FromStorage<V>(Value));
        };
        return TPropertyDecl<T, V>(
            TPropertyInfo(std::move(Name), Kind, std::move(Identifiers), std::move(Getter), std::move(Setter)));
    }
};

} // namespace Rtl
