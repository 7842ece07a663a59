#pragma once
// Component editors of the host IDE: what the IDE offers on a component being designed (the
// verbs of its context menu, what a double click does), bound to component classes.

#include "platform/rtl/Classes.h"
#include "platform/rtl/TypInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ide {

// An item of the component's context menu, as an editor may adjust it before it shows.
struct TMenuItem {
    std::string Caption;
    bool Enabled = true;
    bool Visible = true;
};

class TComponentEditor : public Rtl::TObject {
public:
    // The IDE makes one for the component it shows the menu of, and frees it afterwards.
    explicit TComponentEditor(Rtl::TComponent& AComponent) : FComponent(AComponent) {}

    Rtl::TComponent& Component() const { return FComponent; }

    // Overridable operations, in the order editors override them.
    // A double click: the first verb when there is one.
    virtual void Edit();
    virtual void ExecuteVerb(int32_t Index);
    // The caption of verb Index; none here.
    virtual std::string GetVerb(int32_t Index);
    virtual int32_t GetVerbCount();
    // Puts the component's form text on the IDE's clipboard.
    virtual void Copy();
    // Lets the editor adjust the menu item of verb Index before it shows; nothing here.
    virtual void PrepareItem(int32_t Index, TMenuItem& Item);
    // Offered each published property by an editor that walks them; Continue false stops
    // the walk. Nothing here.
    virtual void EditProperty(const Rtl::TPropertyInfo& Property, bool& Continue);

private:
    Rtl::TComponent& FComponent;
};

// The editor the IDE uses when no other is bound: a double click offers the component's
// published properties to EditProperty, one after the other.
class TDefaultEditor : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
    void Edit() override;
};

using TComponentEditorFactory = std::function<std::unique_ptr<TComponentEditor>(Rtl::TComponent& Component)>;

// Binds an editor class, named EditorName, to a component class; a later binding of the same
// class replaces it. Rtl::Exception for a null class.
void RegisterComponentEditor(const Rtl::TComponentClass* ComponentClass, const std::string& EditorName,
                             TComponentEditorFactory Make);

template <class TEditor>
void RegisterComponentEditor(const Rtl::TComponentClass* ComponentClass, const std::string& EditorName)
{
    RegisterComponentEditor(ComponentClass, EditorName,
                            [](Rtl::TComponent& C) { return std::unique_ptr<TComponentEditor>(std::make_unique<TEditor>(C)); });
}

// The editor bound to Component's class, else to its nearest ancestor with one, else a default
// editor.
std::unique_ptr<TComponentEditor> GetComponentEditor(Rtl::TComponent& Component);

struct TEditorBinding {
    const Rtl::TComponentClass* ComponentClass;
    std::string EditorName;
};
// The bindings in the order they were first made.
std::vector<TEditorBinding> ComponentEditorBindings();
void ClearComponentEditors();

// What the IDE's clipboard holds.
const std::string& Clipboard();

} // namespace Ide
