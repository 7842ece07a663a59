/*
 * Guards the generic access to published properties. Names, identifiers and duplicates are checked
 * while properties and tables are built; the kind, ordinal or mask of a value is checked when it
 * is set, before the class's own setter runs. Reading and writing themselves are left to the
 * stored functions, and the decision to store compares the current value with the default as
 * variants.
 */
#include "platform/rtl/TypInfo.h"

#include "platform/rtl/Identifiers.h"

#include <algorithm>

namespace Rtl {

namespace {

// Steps through the variant's alternatives at compile time until S matches: int32_t comes after
// bool, so its index is 1. A type the variant lacks fails to compile.
template <class S, size_t I = 0>
constexpr size_t IndexOf()
{
    if constexpr (std::is_same_v<std::variant_alternative_t<I, TPropertyValue>, S>)
        return I;
    else
        return IndexOf<S, I + 1>();
}

size_t AlternativeOf(TTypeKind Kind)
{
    switch (Kind) {
    case TTypeKind::Boolean: return IndexOf<bool>();
    // Both kinds travel as int32_t, so the alternative alone cannot tell an integer from an
    // ordinal.
    case TTypeKind::Integer:
    case TTypeKind::Enumeration: return IndexOf<int32_t>();
    case TTypeKind::Color: return IndexOf<uint32_t>();
    case TTypeKind::Set: return IndexOf<uint64_t>();
    case TTypeKind::Single: return IndexOf<float>();
    case TTypeKind::Double: return IndexOf<double>();
    case TTypeKind::String: return IndexOf<std::string>();
    case TTypeKind::StringList: return IndexOf<TStringListValue>();
    case TTypeKind::Object: break;
    }
    // Equals the index of no variant that holds a value, so Set and SetDefault refuse object
    // properties.
    return std::variant_npos;
}

void CheckIdentifier(const std::string& Text, const std::string& What)
{
    if (!IsValidIdent(Text))
        throw Exception("'" + Text + "' is not a valid " + What);
}

} // namespace

bool HoldsKind(const TPropertyValue& Value, TTypeKind Kind)
{
    return Value.index() == AlternativeOf(Kind);
}

TPropertyInfo::TPropertyInfo(std::string Name, TTypeKind Kind, std::vector<std::string> Identifiers,
                             TGetter Read, TSetter Write)
    : FName(std::move(Name)), FKind(Kind), FIdentifiers(std::move(Identifiers)), FGet(std::move(Read)),
      FSet(std::move(Write))
{
    CheckIdentifier(FName, "property name");
    if (FKind == TTypeKind::Object)
        throw Exception("Object property " + FName + " needs a sub-object reader");
    const bool Named = FKind == TTypeKind::Enumeration || FKind == TTypeKind::Set;
    // True for both mistakes: an enumeration or set without identifiers, and another kind that has
    // some.
    if (Named == FIdentifiers.empty())
        throw Exception("Property " + FName
                        + (Named ? " needs the identifiers of its values" : " takes no identifiers"));
    // Each element takes one bit of the uint64_t mask.
    if (FKind == TTypeKind::Set && FIdentifiers.size() > 64)
        throw Exception("Set property " + FName + " has more than 64 elements");
    for (const std::string& Identifier : FIdentifiers)
        CheckIdentifier(Identifier, "identifier of property " + FName);
}

TPropertyInfo::TPropertyInfo(std::string Name, TObjectGetter Read)
    : FName(std::move(Name)), FKind(TTypeKind::Object), FGetObject(std::move(Read))
{
    CheckIdentifier(FName, "property name");
}

TPropertyValue TPropertyInfo::Get(const TPersistent& Instance) const
{
    // FGet is empty for an object property, and calling it would throw std::bad_function_call
    // instead.
    if (FKind == TTypeKind::Object)
        throw EInvalidCast("Object property " + FName + " has no value of its own");
    return FGet(Instance);
}

void TPropertyInfo::Set(TPersistent& Instance, const TPropertyValue& Value) const
{
    if (!HoldsKind(Value, FKind))
        throw EInvalidCast("Property " + FName + " is given a value of another kind");
    if (FKind == TTypeKind::Enumeration) {
        const int32_t Ordinal = std::get<int32_t>(Value);
        if (Ordinal < 0 || static_cast<size_t>(Ordinal) >= FIdentifiers.size())
            throw EArgumentOutOfRange("Ordinal " + std::to_string(Ordinal) + " is outside property " + FName);
    }
    // With 64 identifiers no bit is unnamed, and shifting by 64 would be undefined, so that size
    // skips the test. With 3 identifiers Unnamed is ~7: mask 5 passes, mask 8 is refused.
    if (FKind == TTypeKind::Set && FIdentifiers.size() < 64) {
        const uint64_t Unnamed = ~((uint64_t{1} << FIdentifiers.size()) - 1);
        if (std::get<uint64_t>(Value) & Unnamed)
            throw EArgumentOutOfRange("Set property " + FName + " is given elements it does not have");
    }
    FSet(Instance, Value);
}

TPersistent* TPropertyInfo::GetObject(TPersistent& Instance) const
{
    if (FKind != TTypeKind::Object)
        throw EInvalidCast("Property " + FName + " is not an object property");
    return FGetObject(Instance);
}

void TPropertyInfo::SetDefault(TPropertyValue Value)
{
    if (!HoldsKind(Value, FKind))
        throw EInvalidCast("The default of property " + FName + " is of another kind");
    FDefault = std::move(Value);
}

bool TPropertyInfo::IsStored(const TPersistent& Instance) const
{
    return !FStoredTest || FStoredTest(Instance);
}

bool TPropertyInfo::ShouldStore(const TPersistent& Instance) const
{
    if (!IsStored(Instance))
        return false;
    // The kind is tested first because Get throws for object properties, which are thus written
    // whenever their stored test allows. Floating values are compared exactly, so the slightest
    // difference from the default is written.
    return FKind == TTypeKind::Object || !FDefault || Get(Instance) != *FDefault;
}

TPropertyTable::TPropertyTable(std::initializer_list<TPropertyEntry> Entries)
{
    for (const TPropertyEntry& Entry : Entries)
        for (const TPropertyInfo& Info : Entry.FInfos) {
            // Looks among the properties added so far, so a clash is caught between single
            // entries, between groups and across both.
            if (Find(Info.Name()))
                throw Exception("Property " + Info.Name() + " is declared twice");
            FInfos.push_back(Info);
        }
}

const TPropertyInfo* TPropertyTable::Find(std::string_view Name) const
{
    auto It = std::find_if(FInfos.begin(), FInfos.end(),
                           [&](const TPropertyInfo& Info) { return SameIdent(Info.Name(), Name); });
    // The pointer refers into the table's own vector and must not outlive the table.
    return It == FInfos.end() ? nullptr : &*It;
}

} // namespace Rtl
