/*
 * Keeps a process-wide table from component classes to editor factories, plus one clipboard text,
 * and picks the editor for a component. Registering a class again replaces its binding, so the
 * table holds one entry per class. GetComponentEditor prefers the exact class, then the nearest
 * bound ancestor, then TDefaultEditor. Both stores are function-local statics and their use takes
 * no lock.
 */
#include "platform/ide/ComponentEditors.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"

#include <algorithm>

namespace Ide {

namespace {

struct TBinding {
    const Rtl::TComponentClass* ComponentClass;
    std::string EditorName;
    TComponentEditorFactory Make;
};

// Created on first use, so a registration made during static initialisation finds the list ready.
std::vector<TBinding>& Bindings()
{
    static std::vector<TBinding> List;
    return List;
}

std::string& ClipboardText()
{
    static std::string Text;
    return Text;
}

} // namespace

void TComponentEditor::Edit()
{
    // The base class reports no verbs, so its Edit does nothing until a subclass supplies some.
    if (GetVerbCount() > 0)
        ExecuteVerb(0);
}

void TComponentEditor::ExecuteVerb(int32_t) {}

std::string TComponentEditor::GetVerb(int32_t) { return {}; }

int32_t TComponentEditor::GetVerbCount() { return 0; }

void TComponentEditor::Copy() { ClipboardText() = Rtl::WriteComponentText(FComponent); }

void TComponentEditor::PrepareItem(int32_t, TMenuItem&) {}

void TComponentEditor::EditProperty(const Rtl::TPropertyInfo&, bool&) {}

void TDefaultEditor::Edit()
{
    const Rtl::TPropertyTable* Table = Component().PublishedProperties();
    if (!Table)
        return;
    bool Continue = true;
    for (const Rtl::TPropertyInfo& Property : *Table) {
        // An override can end the walk by clearing Continue; the base version leaves it set, so
        // the walk runs on.
        EditProperty(Property, Continue);
        if (!Continue)
            return;
    }
}

void RegisterComponentEditor(const Rtl::TComponentClass* ComponentClass, const std::string& EditorName,
                             TComponentEditorFactory Make)
{
    if (!ComponentClass)
        throw Rtl::Exception("Editor " + EditorName + " is bound to a class the class registry does not know");
    auto& List = Bindings();
    const auto Found = std::find_if(List.begin(), List.end(),
                                    [&](const TBinding& B) { return B.ComponentClass == ComponentClass; });
    if (Found != List.end())
        *Found = TBinding{ComponentClass, EditorName, std::move(Make)};
    else
        List.push_back(TBinding{ComponentClass, EditorName, std::move(Make)});
}

std::unique_ptr<TComponentEditor> GetComponentEditor(Rtl::TComponent& Component)
{
    // The class's own editor, else that of its nearest ancestor that has one, as a subclass
    // of an instrument keeps the instrument's verbs.
    const TBinding* Best = nullptr;
    const Rtl::TComponentClass* Class = Rtl::FindClassOf(typeid(Component));
    for (const TBinding& B : Bindings()) {
        if (B.ComponentClass == Class)
            return B.Make(Component);
        // A candidate replaces Best when its class descends from Best's, so registration order
        // does not matter: with a base and a class derived from it both bound, a further subclass
        // gets the derived one's editor.
        if (B.ComponentClass->IsInstance(Component)
            && (!Best || Best->ComponentClass->IsBaseOf(B.ComponentClass->Probe)))
            Best = &B;
    }
    return Best ? Best->Make(Component) : std::make_unique<TDefaultEditor>(Component);
}

std::vector<TEditorBinding> ComponentEditorBindings()
{
    std::vector<TEditorBinding> Result;
    for (const TBinding& B : Bindings())
        Result.push_back({B.ComponentClass, B.EditorName});
    return Result;
}

void ClearComponentEditors() { Bindings().clear(); }

// Refers to the live text, so a later Copy changes what the caller sees.
const std::string& Clipboard() { return ClipboardText(); }

} // namespace Ide
