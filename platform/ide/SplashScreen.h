#pragma once
// The IDE's splash-screen service, which a host may offer or not: design-time packages add an
// entry of a caption and a picture to the screen the IDE shows while it starts.

#include "platform/vcl/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ide {

class TSplashScreenServices {
public:
    virtual ~TSplashScreenServices() = default;
    // Adds an entry. The bitmap belongs to the caller, who may free it once this returns.
    virtual void AddPluginBitmap(const std::string& Caption, Vcl::HBITMAP Bitmap, bool IsUnregistered,
                                 const std::string& LicenseStatus, const std::string& SKUName) = 0;
};

// The service the host offers; nullptr when it offers none.
TSplashScreenServices* SplashScreenServices();
// The host's choice; nullptr takes the service away.
void SetSplashScreenServices(TSplashScreenServices* Services);

// A splash screen that keeps each entry with a copy of its picture.
class TSplashScreen : public TSplashScreenServices {
public:
    struct TEntry {
        std::string Caption;
        int32_t Width = 0;
        int32_t Height = 0;
        // 0xAARRGGBB premultiplied, row by row.
        std::vector<uint32_t> Pixels;
        bool IsUnregistered = false;
        std::string LicenseStatus;
        std::string SKUName;
    };

    void AddPluginBitmap(const std::string& Caption, Vcl::HBITMAP Bitmap, bool IsUnregistered,
                         const std::string& LicenseStatus, const std::string& SKUName) override;
    const std::vector<TEntry>& Entries() const { return FEntries; }

private:
    std::vector<TEntry> FEntries;
};

} // namespace Ide
