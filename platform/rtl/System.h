#pragma once
// Root of the runtime's class tree and the notification event shared by every layer.

#include <functional>

namespace Rtl {

class TPropertyTable;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// An object whose contents can be copied from another of a compatible class.
class TPersistent : public TObject {
public:
    // Copies Source's contents; raises EConvertError when the classes do not fit.
    virtual void Assign(const TPersistent& Source);

    // The published properties that form streaming writes and reads; a class without a
    // table of its own streams nothing.
    virtual const TPropertyTable* PublishedProperties() const { return nullptr; }
};

} // namespace Rtl
