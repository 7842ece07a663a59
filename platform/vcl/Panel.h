#pragma once
// A plain area of colour that groups controls. Registered as "TPanel".

#include "platform/vcl/WinControl.h"

namespace Vcl {

class TPanel : public TWinControl {
public:
    // Left, Top, Width, Height, Color, Caption, the placement and hint runs, Visible.
    const Rtl::TPropertyTable* PublishedProperties() const override;
};

} // namespace Vcl
