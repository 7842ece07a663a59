#pragma once
// Byte streams: what loaders read from, whether the bytes come from memory or a resource.

#include "platform/rtl/System.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Rtl {

// A sequence of bytes with a read position between 0 and Size().
class TStream : public TObject {
public:
    // Copies up to Count bytes from the position on into Buffer and moves past them;
    // answers how many were copied (0 at the end).
    virtual size_t Read(void* Buffer, size_t Count) = 0;
    virtual size_t Size() const = 0;
    virtual size_t Position() const = 0;
    // Positions beyond the end are taken as the end.
    virtual void SetPosition(size_t Value) = 0;

    // The bytes from the position to the end; the position ends at the end.
    std::string ReadToEnd();
};

// A stream over a block of bytes in memory, which a loader may also read in place.
class TCustomMemoryStream : public TStream {
public:
    size_t Read(void* Buffer, size_t Count) override;
    size_t Size() const override { return FSize; }
    size_t Position() const override { return FPosition; }
    void SetPosition(size_t Value) override;

    const uint8_t* Data() const { return FData; }
    // The whole block, whatever the position.
    std::string AsString() const;

protected:
    // The position is kept, within the new size.
    void SetPointer(const uint8_t* Data, size_t Size);

private:
    const uint8_t* FData = nullptr;
    size_t FSize = 0;
    size_t FPosition = 0;
};

// A memory stream that owns its bytes and grows as it is written.
class TMemoryStream : public TCustomMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string_view Bytes);
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    // Overwrites from the position on, extending the stream as needed; answers Count.
    size_t Write(const void* Buffer, size_t Count);
    void Clear();

private:
    std::vector<uint8_t> FBuffer;
};

} // namespace Rtl
