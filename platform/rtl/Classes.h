#pragma once
// Components: objects with an owner that frees them, a name unique among the owner's
// components, a two-phase construction that can dispatch virtually, and a class registry
// through which form text creates them by class name.

#include "platform/rtl/Identifiers.h"
#include "platform/rtl/System.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
// Throws a null pointer of one class, so that a handler can tell whether it derives from
// another: a catch of a base-class pointer takes it.
using TClassProbe = void (*)();

namespace Detail {
template <class T>
[[noreturn]] void ThrowClassPointer()
{
    throw static_cast<T*>(nullptr);
}
// Whether the class a probe throws derives from TAnchor (a catch of its pointer takes it).
template <class TAnchor>
bool DerivesFrom(TClassProbe Probe)
{
    try {
        Probe();
    } catch (TAnchor*) {
        return true;
    } catch (...) {
    }
    return false;
}
template <class T>
bool IsInstanceOf(const TComponent& Component)
{
    return dynamic_cast<const T*>(&Component) != nullptr;
}
} // namespace Detail

struct TComponentClass {
    std::string Name;
    // The unit that declares the class, as help topics name it; may be empty.
    std::string UnitName;
    std::type_index Type;
    // Makes an object with zero fields; CreateComponent constructs it.
    TComponentFactory Make;
    TClassProbe Probe;
    // Whether a component is of this class or of one derived from it.
    bool (*IsInstance)(const TComponent& Component);
    // Whether the class of another probe is this class or derives from it.
    bool (*IsBaseOf)(TClassProbe Probe);
};

// Registers Name for the class Type, in the class group of the first group anchor the class
// derives from (or in the group of every other class). Registering the same pair again does
// nothing; the name of another class in the same group raises Exception.
void RegisterClass(TComponentClass Class);

template <class T>
void RegisterClass(const std::string& Name, const std::string& UnitName = {})
{
    static_assert(std::is_base_of_v<TComponent, T>, "only components are registered");
    RegisterClass(TComponentClass{Name, UnitName, typeid(T),
                                  [] { return std::unique_ptr<TComponent>(std::make_unique<T>()); },
                                  &Detail::ThrowClassPointer<T>, &Detail::IsInstanceOf<T>, &Detail::DerivesFrom<T>});
}

// Class groups keep apart the classes of widget frameworks that use the same class names (two
// classes named TForm), so that form text names the one of the framework it was written for.
// A group gathers the classes derived from its anchors; every other class stays in the group
// that all lookups see.
//
// Starts a group anchored at TAnchor and moves the classes already registered that derive
// from it into the group; a group that exists stays as it is.
template <class TAnchor>
void StartClassGroup();
// The classes derived from T join the group of TAnchor; Exception when TAnchor has no group.
template <class T, class TAnchor>
void GroupDescendentsWith();
// The same for a registered class.
void GroupDescendentsWith(const TComponentClass& Class, std::type_index GroupAnchor);
// Lookups by name see the group of TAnchor, then the classes of no group; Exception when
// TAnchor has no group. Until a group is activated, lookups see every group, the first
// started first.
template <class TAnchor>
void ActivateClassGroup();

// The anchor that started the class group a registered class belongs to; nothing for the
// classes of no group.
std::optional<std::type_index> ClassGroupOf(const TComponentClass& Class);

namespace Detail {
using TAnchorTest = bool (*)(TClassProbe Probe);
void StartClassGroup(std::type_index Anchor, TAnchorTest Test);
void GroupDescendentsWith(std::type_index Anchor, TAnchorTest Test, std::type_index GroupAnchor);
void ActivateClassGroup(std::type_index Anchor);
} // namespace Detail

template <class TAnchor>
void StartClassGroup()
{
    Detail::StartClassGroup(typeid(TAnchor), &Detail::DerivesFrom<TAnchor>);
}

template <class T, class TAnchor>
void GroupDescendentsWith()
{
    Detail::GroupDescendentsWith(typeid(T), &Detail::DerivesFrom<T>, typeid(TAnchor));
}

template <class TAnchor>
void ActivateClassGroup()
{
    Detail::ActivateClassGroup(typeid(TAnchor));
}

// The class of that name regardless of case that the active group sees; nullptr when there
// is none.
const TComponentClass* FindClass(std::string_view Name);
// The registered class of that type; nullptr when there is none.
const TComponentClass* FindClassOf(std::type_index Type);

// Makes and constructs a component of a registered class, as New does; an unknown class
// raises Exception.
TComponent* CreateComponent(std::string_view ClassName, TComponent* AOwner);

} // namespace Rtl
