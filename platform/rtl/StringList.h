#pragma once
// Lists of strings: TStrings is what properties and callers take, TStringList the list that
// owners create. Every change is announced through OnChange, once per update bracket.

#include "platform/rtl/System.h"
#include "platform/rtl/UpdateBracket.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Rtl {

class TStrings : public TPersistent {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int32_t Count() const { return GetCount(); }
    // EListError outside 0 .. Count() - 1.
    const std::string& Strings(int32_t Index) const;
    const std::string& operator[](int32_t Index) const { return Strings(Index); }
    void Put(int32_t Index, std::string S);

    // Answers the index of the new line.
    int32_t Add(std::string S);
    // Index may be Count(), which appends.
    void Insert(int32_t Index, std::string S);
    void Delete(int32_t Index);
    // Emptying an empty list is no change.
    void Clear();
    // The first line equal to S regardless of ASCII case; -1 when there is none.
    int32_t IndexOf(std::string_view S) const;

    // Every line followed by LineBreak(), so an empty list gives "".
    std::string Text() const;
    // Replaces the lines by those of Text, split at CR, LF and CR LF; a final break opens no
    // empty line.
    void SetText(std::string_view Text);
    const std::string& LineBreak() const { return FLineBreak; }
    void SetLineBreak(std::string Value) { FLineBreak = std::move(Value); }

    std::vector<std::string> ToVector() const;
    void SetStrings(const std::vector<std::string>& Lines);

    // Replaces the lines by those of another TStrings; one change even when they are equal,
    // since owners rely on it to rebuild what depends on the lines.
    void Assign(const TPersistent& Source) override;
    // Same lines in the same order, compared exactly.
    bool Equals(const TStrings& Other) const;

    // Changes inside a bracket announce themselves once, when the outermost bracket closes;
    // an EndUpdate without a BeginUpdate is ignored.
    void BeginUpdate();
    void EndUpdate();

    TNotifyEvent OnChange;

protected:
    // Storage of a concrete list; indexes are checked before these are called.
    virtual int32_t GetCount() const = 0;
    virtual const std::string& Get(int32_t Index) const = 0;
    virtual void PutItem(int32_t Index, std::string S) = 0;
    virtual void InsertItem(int32_t Index, std::string S) = 0;
    virtual void DeleteItem(int32_t Index) = 0;
    virtual void ClearItems() = 0;

private:
    void CheckIndex(int32_t Index, int32_t Limit) const;
    void Replace(const std::vector<std::string>& Lines);
    void Changed();

    std::string FLineBreak = "\n";
    TUpdateBracket FUpdate;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(const std::vector<std::string>& Lines);
    TStringList(std::initializer_list<std::string> Lines);

protected:
    int32_t GetCount() const override;
    const std::string& Get(int32_t Index) const override;
    void PutItem(int32_t Index, std::string S) override;
    void InsertItem(int32_t Index, std::string S) override;
    void DeleteItem(int32_t Index) override;
    void ClearItems() override;

private:
    std::vector<std::string> FItems;
};

} // namespace Rtl
