#pragma once
// Components: objects with an owner that frees them, a name unique among the owner's
// components, a two-phase construction that can dispatch virtually, and a class registry
// through which form text creates them by class name.

#include "platform/rtl/Identifiers.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Rtl {

class TComponent;

using TGetChildProc = std::function<void(TComponent* Child)>;

class TComponent : public TPersistent {
public:
    // Only gives the fields their zero values: the real construction is Create, run by New.
    TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    // Frees the owned components, last first, and leaves the owner's list.
    ~TComponent() override;

    // The class's constructor. Overrides may set presets before calling the inherited one;
    // this one joins AOwner's components (no owner: the caller frees the component).
    virtual void Create(TComponent* AOwner);
    // Runs once the outermost Create has returned, on the finished object.
    virtual void AfterConstruction();

    const std::string& Name() const { return FName; }
    // A valid identifier (or empty), unique among the owner's components regardless of
    // case; otherwise Exception and the name stays as it was.
    void SetName(const std::string& NewName);

    TComponent* Owner() const { return FOwner; }
    int32_t ComponentCount() const { return static_cast<int32_t>(FComponents.size()); }
    // EListError outside 0 .. ComponentCount() - 1.
    TComponent* Components(int32_t Index) const;
    // The owned component of that name regardless of case; nullptr when there is none.
    TComponent* FindComponent(std::string_view AName) const;

    // Takes AComponent over from its former owner; Exception when its name is taken here.
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);

    // The components that form text nests inside this one when Root is written; none here.
    virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);
    // Called by the form reader once it created a nested component inside Parent.
    virtual void SetParentComponent(TComponent* Parent);

private:
    void CheckNameAvailable(const std::string& NewName, const TComponent* Except) const;
    void IndexName(TComponent* AComponent);
    void UnindexName(const TComponent* AComponent);

    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    // The named ones among FComponents, so that a form with thousands of siblings does not
    // search the list for every name it sets.
    std::unordered_map<std::string, TComponent*, TIdentHash, TIdentEqual> FNamedComponents;
};

namespace Detail {
// Runs Create and AfterConstruction; when either raises, Component is destroyed (leaving its
// owner) and the exception continues.
TComponent* Construct(std::unique_ptr<TComponent> Component, TComponent* AOwner);
} // namespace Detail

// Makes a T and constructs it in both phases. With an owner, the owner frees it; without,
// the caller does.
template <class T>
T* New(TComponent* AOwner)
{
    static_assert(std::is_base_of_v<TComponent, T>, "New makes components");
    return static_cast<T*>(Detail::Construct(std::make_unique<T>(), AOwner));
}

using TComponentFactory = std::function<std::unique_ptr<TComponent>()>;

struct TComponentClass {
    std::string Name;
    std::type_index Type;
    // Makes an object with zero fields; CreateComponent constructs it.
    TComponentFactory Make;
};

// Registers Name for the class Type. Registering the same pair again does nothing; the
// name of another class raises Exception.
void RegisterClass(const std::string& Name, std::type_index Type, TComponentFactory Make);

template <class T>
void RegisterClass(const std::string& Name)
{
    static_assert(std::is_base_of_v<TComponent, T>, "only components are registered");
    RegisterClass(Name, typeid(T), [] { return std::unique_ptr<TComponent>(std::make_unique<T>()); });
}

// The registered class of that name regardless of case; nullptr when there is none.
const TComponentClass* FindClass(std::string_view Name);
// The registered class of that type; nullptr when there is none.
const TComponentClass* FindClassOf(std::type_index Type);

// Makes and constructs a component of a registered class, as New does; an unknown class
// raises Exception.
TComponent* CreateComponent(std::string_view ClassName, TComponent* AOwner);

} // namespace Rtl
