#pragma once
// The component editor of the instruments at design time: its one verb, "Help...", opens the
// product help at the topic of the component's unit and class.

#include "platform/ide/ComponentEditors.h"

#include <cstdint>
#include <string>

namespace ZV::Dravik::Design {

class TDravikGetHelpEditor : public Ide::TDefaultEditor {
public:
    using TDefaultEditor::TDefaultEditor;

    // The index of the help verb; nothing sets it, so it is 0.
    int32_t HelpVerb() const { return FHelpVerb; }
    void SetHelpVerb(int32_t Value) { FHelpVerb = Value; }

    // The help call when Index is the help verb; nothing otherwise.
    void ExecuteVerb(int32_t Index) override;
    // "Help..." for the help verb, empty for any other.
    std::string GetVerb(int32_t Index) override;
    int32_t GetVerbCount() override;

    // The unit name of the component's class with every "." made "_", then "_" and the class
    // name: ZV_Dravik_Switches_TZVRotarySwitch. Rtl::Exception for a class the registry does
    // not know, which has neither.
    std::string HelpTopic() const;

private:
    int32_t FHelpVerb = 0;
};

} // namespace ZV::Dravik::Design
