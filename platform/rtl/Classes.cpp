/*
 * Implements component ownership with a name index, and a process-wide class registry divided into
 * groups. An owner lists its components and also indexes the named ones; the list, the index and
 * FOwner have to change together. Each registered class carries a probe that throws a pointer of
 * its type, and a group's anchors test it by trying to catch that pointer. This settles the
 * class's group at registration, or later when an anchor that takes it is added. Creation by name
 * finds the class, makes the object and constructs it in two phases.
 */
#include "platform/rtl/Classes.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Identifiers.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace Rtl {

TComponent::~TComponent()
{
    // Each component leaves the list and the index and loses its owner before the delete, so its
    // destructor does not call back into RemoveComponent here. The index entry goes first because
    // finding it needs the component's name.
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
        // The index is keyed by name, so the old entry goes before FName changes and a new one is
        // made after. Passing this as the exception lets Button1 become BUTTON1: the holder found
        // is the component itself.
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
    // A second entry in the list would make the destructor delete the component twice.
    if (AComponent->FOwner == this)
        return;
    // Checked before the former owner lets go, so a refused name leaves the ownership as it was.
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
    // The base of a reverse iterator lies one past its element, so it is advanced first. For the
    // last component, It is rbegin() and the erased position is end() - 1.
    FComponents.erase(std::next(It).base());
    UnindexName(AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::IndexName(TComponent* AComponent)
{
    // Unnamed components stay out of the index, so an owner can have several and a search for the
    // empty name finds none.
    if (!AComponent->FName.empty())
        FNamedComponents.emplace(AComponent->FName, AComponent);
}

void TComponent::UnindexName(const TComponent* AComponent)
{
    const auto It = FNamedComponents.find(AComponent->FName);
    // The pointer is compared too, so that an entry held by another component of that name stays.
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

// The unique_ptr keeps hold of the component until both phases have returned; only then does the
// bare pointer go out.
TComponent* Construct(std::unique_ptr<TComponent> Component, TComponent* AOwner)
{
    Component->Create(AOwner);
    Component->AfterConstruction();
    return Component.release();
}

} // namespace Detail

namespace {

using TAnchor = std::pair<std::type_index, Detail::TAnchorTest>;

struct TRegisteredClass {
    TComponentClass Class;
    // 0 for the classes of no group, otherwise the group's number from 1.
    size_t Group;
};

struct TClassRegistry {
    // A deque, so that the entries handed out stay where they are as classes are added.
    std::deque<TRegisteredClass> Classes;
    // The anchors of group I + 1, in the order the groups started.
    std::vector<std::vector<TAnchor>> Groups;
    // 0: nothing activated, every group is seen.
    size_t Active = 0;
};

TClassRegistry& Registry()
{
    static TClassRegistry Registry;
    return Registry;
}

// The group of an anchor, 0 when it anchors none.
size_t GroupOfAnchor(std::type_index Anchor)
{
    const auto& Groups = Registry().Groups;
    for (size_t I = 0; I < Groups.size(); ++I)
        for (const auto& [Type, Test] : Groups[I])
            if (Type == Anchor)
                return I + 1;
    return 0;
}

// The first group started wins: a class derived from an anchor of group 1 and one of group 2 gets
// 1. The result is 0 when no anchor takes the class.
size_t GroupFor(TClassProbe Probe)
{
    const auto& Groups = Registry().Groups;
    for (size_t I = 0; I < Groups.size(); ++I)
        for (const auto& [Type, Test] : Groups[I])
            if (Test(Probe))
                return I + 1;
    return 0;
}

const TComponentClass* FindIn(size_t Group, std::string_view Name)
{
    for (const TRegisteredClass& Entry : Registry().Classes)
        if (Entry.Group == Group && SameIdent(Entry.Class.Name, Name))
            return &Entry.Class;
    return nullptr;
}

// The classes of no group that the anchor test takes join Group.
void Gather(size_t Group, Detail::TAnchorTest Test)
{
    // A class that has a group keeps it, whatever anchors are added later.
    for (TRegisteredClass& Entry : Registry().Classes)
        if (Entry.Group == 0 && Test(Entry.Class.Probe))
            Entry.Group = Group;
}

// Never returns 0, so callers can use the result minus 1 as an index into Groups.
size_t StartedGroup(std::type_index Anchor)
{
    const size_t Group = GroupOfAnchor(Anchor);
    if (Group == 0)
        throw Exception(std::string("No class group was started for ") + Anchor.name());
    return Group;
}

} // namespace

void RegisterClass(TComponentClass Class)
{
    if (!IsValidIdent(Class.Name))
        throw Exception("'" + Class.Name + "' is not a valid class name");
    // The group comes first because a name has to be unique only within it: two classes named
    // TForm can both register when their groups differ.
    const size_t Group = GroupFor(Class.Probe);
    if (const TComponentClass* Known = FindIn(Group, Class.Name)) {
        if (Known->Type == Class.Type)
            return;
        throw Exception("A class named " + Class.Name + " is already registered");
    }
    // A type is registered under one name across all groups, so FindClassOf has a single answer.
    if (const TComponentClass* Other = FindClassOf(Class.Type))
        throw Exception("The class registered as " + Other->Name + " cannot also be " + Class.Name);
    Registry().Classes.push_back({std::move(Class), Group});
}

namespace Detail {

void StartClassGroup(std::type_index Anchor, TAnchorTest Test)
{
    if (GroupOfAnchor(Anchor) != 0)
        return;
    auto& Groups = Registry().Groups;
    Groups.push_back({{Anchor, Test}});
    // The new group is the last one, so the size is its number: with two groups present it becomes
    // 3.
    Gather(Groups.size(), Test);
}

void GroupDescendentsWith(std::type_index Anchor, TAnchorTest Test, std::type_index GroupAnchor)
{
    const size_t Group = StartedGroup(GroupAnchor);
    if (GroupOfAnchor(Anchor) == Group)
        return;
    // Appended, so the front anchor stays the one that started the group, which ClassGroupOf
    // reports.
    Registry().Groups[Group - 1].emplace_back(Anchor, Test);
    Gather(Group, Test);
}

// A missing group raises before the assignment, so the group active until then stays active.
void ActivateClassGroup(std::type_index Anchor) { Registry().Active = StartedGroup(Anchor); }

} // namespace Detail

void GroupDescendentsWith(const TComponentClass& Class, std::type_index GroupAnchor)
{
    Detail::GroupDescendentsWith(Class.Type, Class.IsBaseOf, GroupAnchor);
}

std::optional<std::type_index> ClassGroupOf(const TComponentClass& Class)
{
    // Entries are matched by address, so Class must be the registry's own entry, as FindClass and
    // FindClassOf return it; a copy yields nothing.
    for (const TRegisteredClass& Entry : Registry().Classes)
        if (&Entry.Class == &Class && Entry.Group != 0)
            return Registry().Groups[Entry.Group - 1].front().first;
    return std::nullopt;
}

const TComponentClass* FindClass(std::string_view Name)
{
    const TClassRegistry& Classes = Registry();
    // With an active group, its class is preferred to one of the same name in no group, and other
    // groups are not searched.
    if (Classes.Active != 0) {
        const TComponentClass* Found = FindIn(Classes.Active, Name);
        return Found ? Found : FindIn(0, Name);
    }
    // With none active, the classes of no group come first, then groups 1, 2 and so on. Numbers
    // start at 1, so the bound includes the size.
    for (size_t Group = 0; Group <= Classes.Groups.size(); ++Group)
        if (const TComponentClass* Found = FindIn(Group, Name))
            return Found;
    return nullptr;
}

const TComponentClass* FindClassOf(std::type_index Type)
{
    for (const TRegisteredClass& Entry : Registry().Classes)
        if (Entry.Class.Type == Type)
            return &Entry.Class;
    return nullptr;
}

TComponent* CreateComponent(std::string_view ClassName, TComponent* AOwner)
{
    const TComponentClass* Class = FindClass(ClassName);
    if (!Class)
        throw Exception("Class " + std::string(ClassName) + " is not registered");
    // Class points into the deque, so it stays valid even if constructing the component registers
    // further classes.
    return Detail::Construct(Class->Make(), AOwner);
}

} // namespace Rtl
