#include "platform/rtl/Classes.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Identifiers.h"

#include <algorithm>
#include <deque>
#include <iterator>

namespace Rtl {

TComponent::~TComponent()
{
    while (!FComponents.empty()) {
        TComponent* Last = FComponents.back();
        FComponents.pop_back();
        UnindexName(Last);
        Last->FOwner = nullptr;
        delete Last;
    }
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Create(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

void TComponent::AfterConstruction() {}

void TComponent::SetName(const std::string& NewName)
{
    if (NewName == FName)
        return;
    if (!NewName.empty() && !IsValidIdent(NewName))
        throw Exception("'" + NewName + "' is not a valid component name");
    if (FOwner) {
        FOwner->CheckNameAvailable(NewName, this);
        FOwner->UnindexName(this);
    }
    FName = NewName;
    if (FOwner)
        FOwner->IndexName(this);
}

TComponent* TComponent::Components(int32_t Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("Component index out of bounds (" + std::to_string(Index) + ")");
    return FComponents[static_cast<size_t>(Index)];
}

TComponent* TComponent::FindComponent(std::string_view AName) const
{
    const auto It = FNamedComponents.find(AName);
    return It == FNamedComponents.end() ? nullptr : It->second;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (AComponent->FOwner == this)
        return;
    CheckNameAvailable(AComponent->FName, AComponent);
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    IndexName(AComponent);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    // From the back: the components freed one by one are mostly the latest added.
    const auto It = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
    if (It == FComponents.rend())
        return;
    FComponents.erase(std::next(It).base());
    UnindexName(AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::IndexName(TComponent* AComponent)
{
    if (!AComponent->FName.empty())
        FNamedComponents.emplace(AComponent->FName, AComponent);
}

void TComponent::UnindexName(const TComponent* AComponent)
{
    const auto It = FNamedComponents.find(AComponent->FName);
    if (It != FNamedComponents.end() && It->second == AComponent)
        FNamedComponents.erase(It);
}

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::CheckNameAvailable(const std::string& NewName, const TComponent* Except) const
{
    const TComponent* Holder = FindComponent(NewName);
    if (Holder && Holder != Except)
        throw Exception("A component named " + NewName + " already exists");
}

namespace Detail {

TComponent* Construct(std::unique_ptr<TComponent> Component, TComponent* AOwner)
{
    Component->Create(AOwner);
    Component->AfterConstruction();
    return Component.release();
}

} // namespace Detail

namespace {

// A deque, so that the entries handed out stay where they are as classes are added.
std::deque<TComponentClass>& Registry()
{
    static std::deque<TComponentClass> Classes;
    return Classes;
}

} // namespace

void RegisterClass(const std::string& Name, std::type_index Type, TComponentFactory Make)
{
    if (!IsValidIdent(Name))
        throw Exception("'" + Name + "' is not a valid class name");
    if (const TComponentClass* Known = FindClass(Name)) {
        if (Known->Type == Type)
            return;
        throw Exception("A class named " + Name + " is already registered");
    }
    if (const TComponentClass* Other = FindClassOf(Type))
        throw Exception("The class registered as " + Other->Name + " cannot also be " + Name);
    Registry().push_back(TComponentClass{Name, Type, std::move(Make)});
}

const TComponentClass* FindClass(std::string_view Name)
{
    const auto& Classes = Registry();
    auto It = std::find_if(Classes.begin(), Classes.end(),
                           [&](const TComponentClass& C) { return SameIdent(C.Name, Name); });
    return It == Classes.end() ? nullptr : &*It;
}

const TComponentClass* FindClassOf(std::type_index Type)
{
    const auto& Classes = Registry();
    auto It = std::find_if(Classes.begin(), Classes.end(),
                           [&](const TComponentClass& C) { return C.Type == Type; });
    return It == Classes.end() ? nullptr : &*It;
}

TComponent* CreateComponent(std::string_view ClassName, TComponent* AOwner)
{
    const TComponentClass* Class = FindClass(ClassName);
    if (!Class)
        throw Exception("Class " + std::string(ClassName) + " is not registered");
    return Detail::Construct(Class->Make(), AOwner);
}

} // namespace Rtl
