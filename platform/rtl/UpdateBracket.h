#pragma once
// The nesting update bracket of an object that announces its changes: a change announces
// itself at once outside a bracket, and changes inside one announce themselves once, when the
// outermost bracket closes.

namespace Rtl {

class TUpdateBracket {
public:
    void Begin() { ++FCount; }
    // Closes one bracket; answers whether the change made inside it is to be announced now.
    // An End without a Begin is ignored.
    bool End()
    {
        if (FCount == 0 || --FCount > 0 || !FPending)
            return false;
        FPending = false;
        return true;
    }
    // Answers whether a change is to be announced now; inside a bracket it is kept for End.
    bool Change()
    {
        if (FCount == 0)
            return true;
        FPending = true;
        return false;
    }
    bool Updating() const { return FCount > 0; }

private:
    int FCount = 0;
    bool FPending = false;
};

} // namespace Rtl
