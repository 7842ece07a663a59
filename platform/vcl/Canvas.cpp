/*
 * Hands out the borrowed context, or else a scratch context made once and reused.
 */
#include "platform/vcl/Canvas.h"

namespace Vcl {

cairo_t* TCanvas::Handle()
{
    if (FHandle)
        return FHandle;
    if (!FScratch)
        FScratch = Cairo::MakeScratchContext();
    return FScratch.get();
}

} // namespace Vcl
