/*
 * Gives the panel its published properties by joining the shared runs, with sizes that have no
 * default.
 */
#include "platform/vcl/Panel.h"

#include "platform/vcl/ControlProperties.h"

namespace Vcl {

const Rtl::TPropertyTable* TPanel::PublishedProperties() const
{
    static const Rtl::TPropertyTable Table{
        PositionProperties(),
        WidthProperty(),
        HeightProperty(),
        ColorCaptionProperties(),
        PlacementProperties(),
        HintProperties(),
        VisibleProperty(),
    };
    return &Table;
}

} // namespace Vcl
