/*
 * Reads and writes blocks of bytes in memory. The base class only views a block and keeps
 * FPosition at or below FSize, so the subtraction in Read cannot wrap. The owning stream passes
 * its vector to SetPointer again after each change, because growth can move the bytes.
 */
#include "platform/rtl/Streams.h"

#include <algorithm>
#include <cstring>

namespace Rtl {

std::string TStream::ReadToEnd()
{
    // The min keeps the subtraction from wrapping should a stream report a position past its size.
    std::string Result(Size() - std::min(Position(), Size()), '\0');
    Result.resize(Read(Result.data(), Result.size()));
    return Result;
}

size_t TCustomMemoryStream::Read(void* Buffer, size_t Count)
{
    const size_t Available = std::min(Count, FSize - FPosition);
    if (Available > 0)
        std::memcpy(Buffer, FData + FPosition, Available);
    FPosition += Available;
    return Available;
}

void TCustomMemoryStream::SetPosition(size_t Value)
{
    FPosition = std::min(Value, FSize);
}

std::string TCustomMemoryStream::AsString() const
{
    return FSize == 0 ? std::string() : std::string(reinterpret_cast<const char*>(FData), FSize);
}

void TCustomMemoryStream::SetPointer(const uint8_t* Data, size_t Size)
{
    FData = Data;
    FSize = Size;
    FPosition = std::min(FPosition, FSize);
}

TMemoryStream::TMemoryStream(std::string_view Bytes)
{
    Write(Bytes.data(), Bytes.size());
    SetPosition(0);
}

size_t TMemoryStream::Write(const void* Buffer, size_t Count)
{
    if (Count == 0)
        return 0;
    const size_t Start = Position();
    if (Start + Count > FBuffer.size())
        FBuffer.resize(Start + Count);
    std::memcpy(FBuffer.data() + Start, Buffer, Count);
    // The new size must be in place before the position moves, as SetPosition limits it to the
    // current size. Writing 4 bytes at position 2 of a 3-byte stream gives size 6 and position 6.
    SetPointer(FBuffer.data(), FBuffer.size());
    SetPosition(Start + Count);
    return Count;
}

void TMemoryStream::Clear()
{
    FBuffer.clear();
    SetPointer(nullptr, 0);
}

} // namespace Rtl
