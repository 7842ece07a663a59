/*
 * Implements the checked, announcing list operations once in the base class, over storage
 * primitives that the concrete list supplies with a vector. A change checks its index where it
 * takes one, alters the storage and then calls Changed, which asks the update bracket whether
 * OnChange fires now. Setting text, a vector or another list goes through Replace and so counts as
 * one change.
 */
#include "platform/rtl/StringList.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Identifiers.h"

namespace Rtl {

const std::string& TStrings::Strings(int32_t Index) const
{
    // For an empty list the limit is -1, so every index is refused.
    CheckIndex(Index, Count() - 1);
    return Get(Index);
}

void TStrings::Put(int32_t Index, std::string S)
{
    CheckIndex(Index, Count() - 1);
    PutItem(Index, std::move(S));
    Changed();
}

int32_t TStrings::Add(std::string S)
{
    // Taken before the insertion, when the count is the index the new line will get.
    const int32_t Index = Count();
    Insert(Index, std::move(S));
    return Index;
}

void TStrings::Insert(int32_t Index, std::string S)
{
    CheckIndex(Index, Count());
    InsertItem(Index, std::move(S));
    Changed();
}

void TStrings::Delete(int32_t Index)
{
    CheckIndex(Index, Count() - 1);
    DeleteItem(Index);
    Changed();
}

void TStrings::Clear()
{
    if (Count() == 0)
        return;
    ClearItems();
    Changed();
}

int32_t TStrings::IndexOf(std::string_view S) const
{
    for (int32_t I = 0; I < Count(); ++I)
        if (SameIdent(Get(I), S))
            return I;
    return -1;
}

std::string TStrings::Text() const
{
    std::string Result;
    for (int32_t I = 0; I < Count(); ++I)
        Result.append(Get(I)).append(FLineBreak);
    return Result;
}

void TStrings::SetText(std::string_view Text)
{
    // The lines are copied out before Replace clears the storage, so Text may view a string of
    // this very list.
    std::vector<std::string> Lines;
    size_t Start = 0;
    while (Start < Text.size()) {
        const size_t Break = Text.find_first_of("\r\n", Start);
        if (Break == std::string_view::npos) {
            Lines.emplace_back(Text.substr(Start));
            break;
        }
        Lines.emplace_back(Text.substr(Start, Break - Start));
        // CR LF is skipped as one break. "a\r\nb\n" gives "a" and "b", since Start then equals the
        // size and the loop ends; "a\n\nb" keeps its empty middle line.
        const bool CrLf = Text[Break] == '\r' && Break + 1 < Text.size() && Text[Break + 1] == '\n';
        Start = Break + (CrLf ? 2 : 1);
    }
    Replace(Lines);
}

std::vector<std::string> TStrings::ToVector() const
{
    std::vector<std::string> Result;
    Result.reserve(static_cast<size_t>(Count()));
    for (int32_t I = 0; I < Count(); ++I)
        Result.push_back(Get(I));
    return Result;
}

void TStrings::SetStrings(const std::vector<std::string>& Lines)
{
    Replace(Lines);
}

void TStrings::Assign(const TPersistent& Source)
{
    // Only the lines are taken over; this list keeps its own line break and OnChange.
    const auto* Other = dynamic_cast<const TStrings*>(&Source);
    if (!Other) {
        // The base version throws EConvertError, so the lines stay as they were.
        TPersistent::Assign(Source);
        return;
    }
    // Copied first, so that assigning a list to itself keeps its lines.
    Replace(Other->ToVector());
}

bool TStrings::Equals(const TStrings& Other) const
{
    if (Count() != Other.Count())
        return false;
    // Equal counts make each index valid in both lists, so the unchecked Get is enough.
    for (int32_t I = 0; I < Count(); ++I)
        if (Get(I) != Other.Get(I))
            return false;
    return true;
}

void TStrings::BeginUpdate()
{
    FUpdate.Begin();
}

void TStrings::EndUpdate()
{
    if (FUpdate.End() && OnChange)
        OnChange(this);
}

void TStrings::CheckIndex(int32_t Index, int32_t Limit) const
{
    // Limit is the highest index allowed: Count() - 1 to reach an existing line, Count() to
    // insert.
    if (Index < 0 || Index > Limit)
        throw EListError("List index out of bounds (" + std::to_string(Index) + "): the list has "
                         + std::to_string(Count()) + " items");
}

void TStrings::Replace(const std::vector<std::string>& Lines)
{
    // Works on the storage primitives, because Clear and Insert would each announce a change of
    // their own.
    ClearItems();
    for (const std::string& Line : Lines)
        InsertItem(Count(), Line);
    Changed();
}

void TStrings::Changed()
{
    // Runs after the storage is altered, so a handler sees the new contents.
    if (FUpdate.Change() && OnChange)
        OnChange(this);
}

TStringList::TStringList(const std::vector<std::string>& Lines) : FItems(Lines) {}

TStringList::TStringList(std::initializer_list<std::string> Lines) : FItems(Lines) {}

int32_t TStringList::GetCount() const
{
    return static_cast<int32_t>(FItems.size());
}

const std::string& TStringList::Get(int32_t Index) const
{
    // The reference points into the vector, so inserting, deleting or clearing can invalidate it.
    return FItems[static_cast<size_t>(Index)];
}

void TStringList::PutItem(int32_t Index, std::string S)
{
    FItems[static_cast<size_t>(Index)] = std::move(S);
}

void TStringList::InsertItem(int32_t Index, std::string S)
{
    FItems.insert(FItems.begin() + Index, std::move(S));
}

void TStringList::DeleteItem(int32_t Index)
{
    FItems.erase(FItems.begin() + Index);
}

void TStringList::ClearItems()
{
    FItems.clear();
}

} // namespace Rtl
