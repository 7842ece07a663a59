/*
 * Fills or creates a tree of components from form text in a single pass of recursive descent.
 * ReadComponent loops over the entries of one component up to its 'end', handing properties to
 * ReadProperty and nested objects to ReadChild, which calls ReadComponent in turn. A property is
 * set as soon as its value is read, so a failure leaves the earlier ones set. Guarded wraps the
 * whole read and frees the components it created when something throws.
 */
#include "platform/rtl/FormStream.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormLexer.h"
#include "platform/rtl/FormSyntax.h"
#include "platform/rtl/FormValues.h"
#include "platform/rtl/Identifiers.h"
#include "platform/rtl/TypInfo.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Rtl {

namespace {

using TShape = TFormValue::TShape;

// Runs Action and turns any failure but a read error into one on Line.
template <class F>
void OnLine(int Line, const std::string& What, F Action)
{
    try {
        Action();
    } catch (const EReadError&) {
        // It names its line already; wrapping it would add a second one.
        throw;
    } catch (const std::exception& E) {
        ThrowReadError(Line, What + ": " + E.what());
    }
}

std::string Describe(const TComponent& Component)
{
    if (!Component.Name().empty())
        return Component.Name();
    const TComponentClass* Class = FindClassOf(typeid(Component));
    return Class ? "the " + Class->Name : std::string("the component");
}

// Serves one read: the created list, the set of components read and the nesting count are not
// reset, and ReadComponentText makes a new reader for each call.
class TFormReader {
public:
    explicit TFormReader(std::string_view Text) : FLexer(Text) {}

    // A Root whose class is not registered is accepted under whatever class name the text gives.
    // Root is not entered in FCreated, so a failure does not delete it.
    void ReadInto(TComponent& Root)
    {
        Guarded([&] {
            const THeader Header = ReadHeader();
            const TComponentClass* Class = FindClassOf(typeid(Root));
            if (Class && !SameIdent(Class->Name, Header.ClassName))
                ThrowReadError(Header.Line, "the text holds a " + Header.ClassName + ", not a " + Class->Name);
            // ReadChild looks names up in FRoot and makes it the owner, so it must be set before
            // the contents are read.
            FRoot = &Root;
            ReadComponent(Root, Header);
        });
    }

    TComponent* ReadNew(TComponent* Owner)
    {
        Guarded([&] {
            const THeader Header = ReadHeader();
            // Create records the root before any nested component, so Guarded deletes it last.
            FRoot = Create(Header, Owner);
            ReadComponent(*FRoot, Header);
        });
        return FRoot;
    }

private:
    struct THeader {
        std::string Name;
        std::string ClassName;
        int Line = 1;
    };

    // A failed read frees what it created, the most recent first, so that nested components
    // go before those they were read into.
    template <class F>
    void Guarded(F Read)
    {
        // The check for leftover text is inside the try, so text after the last 'end' fails the
        // read and frees what was created too.
        try {
            Read();
            const TFormToken& Rest = Look();
            if (Rest.Kind != TFormTokenKind::EndOfText)
                ThrowReadError(Rest.Line, "unexpected " + Rest.Describe() + " after the end of the form");
        } catch (...) {
            while (!FCreated.empty()) {
                delete FCreated.back();
                FCreated.pop_back();
            }
            throw;
        }
    }

    // The next token, raising its error when the text there is malformed.
    const TFormToken& Look()
    {
        // Next() throws for an Error token, so the return is reached with a well-formed one.
        if (FLexer.Peek().Kind == TFormTokenKind::Error)
            FLexer.Next();
        return FLexer.Peek();
    }

    TFormToken Expect(TFormTokenKind Kind, const std::string& What)
    {
        const TFormToken& Token = Look();
        if (Token.Kind != Kind)
            ThrowReadError(Token.Line, "expected " + What + ", found " + Token.Describe());
        return FLexer.Next();
    }

    void ExpectSymbol(char Symbol)
    {
        const TFormToken& Token = Look();
        if (!Token.IsSymbol(Symbol))
            ThrowReadError(Token.Line, "expected '" + std::string(1, Symbol) + "', found " + Token.Describe());
        FLexer.Next();
    }

    // object [Name:] Class
    THeader ReadHeader()
    {
        const TFormToken& Keyword = Look();
        if (!Keyword.IsKeyword(FormSyntax::ObjectKeyword))
            ThrowReadError(Keyword.Line, "expected 'object', found " + Keyword.Describe());
        THeader Header;
        Header.Line = FLexer.Next().Line;
        // The first identifier may be either; a following ':' shows that it was the name, and it
        // moves over. The header "object TTestGauge" leaves Name empty.
        Header.ClassName = Expect(TFormTokenKind::Identifier, "a component name or class").Text;
        if (Look().IsSymbol(':')) {
            FLexer.Next();
            Header.Name = std::move(Header.ClassName);
            Header.ClassName = Expect(TFormTokenKind::Identifier, "a class name").Text;
        }
        return Header;
    }

    TComponent* Create(const THeader& Header, TComponent* Owner)
    {
        if (!FindClass(Header.ClassName))
            ThrowReadError(Header.Line, "unknown class " + Header.ClassName);
        TComponent* Component = nullptr;
        OnLine(Header.Line, "creating a " + Header.ClassName + " failed",
               [&] { Component = CreateComponent(Header.ClassName, Owner); });
        // Recorded at once, so that a failure in a later step frees it.
        FCreated.push_back(Component);
        return Component;
    }

    void ReadComponent(TComponent& Component, const THeader& Header)
    {
        // The name is set before the properties, so messages about them can use it. Without one in
        // the text, the component keeps the name it has.
        if (!Header.Name.empty())
            OnLine(Header.Line, "naming a " + Header.ClassName + " " + Header.Name + " failed",
                   [&] { Component.SetName(Header.Name); });
        for (;;) {
            const TFormToken& Token = Look();
            // Keywords are identifiers too and must be tested first; a property path therefore
            // cannot begin with 'end' or 'object'.
            if (Token.IsKeyword(FormSyntax::EndKeyword)) {
                FLexer.Next();
                return;
            }
            if (Token.IsKeyword(FormSyntax::ObjectKeyword))
                ReadChild(Component);
            else if (Token.Kind == TFormTokenKind::Identifier)
                ReadProperty(Component);
            else if (Token.Kind == TFormTokenKind::EndOfText)
                ThrowReadError(Token.Line, "missing 'end' of " + Describe(Component));
            else
                ThrowReadError(Token.Line, "expected a property, 'object' or 'end', found " + Token.Describe());
        }
    }

    void ReadChild(TComponent& Parent)
    {
        const THeader Header = ReadHeader();
        // Caps the recursion. The root's children arrive with FNesting at 0, so MaxNesting levels
        // below the root are accepted.
        if (FNesting == FormSyntax::MaxNesting)
            ThrowReadError(Header.Line, "components nested more than " + std::to_string(FormSyntax::MaxNesting) + " deep");
        TComponent* Child = FRoot->FindComponent(Header.Name);
        // Found and already read means the text repeats the name; found but not yet read, it is an
        // existing component to read into.
        if (FRead.contains(Child))
            ThrowReadError(Header.Line, "a second component named " + Header.Name);
        if (Child) {
            const TComponentClass* Class = FindClass(Header.ClassName);
            // The class must match exactly; a descendant is refused as well.
            if (!Class || Class->Type != typeid(*Child))
                ThrowReadError(Header.Line, Header.Name + " exists already and is not a " + Header.ClassName);
        } else {
            Child = Create(Header, FRoot);
        }
        // Entered before its contents are read, so a component of the same name nested inside it
        // is caught.
        FRead.insert(Child);
        // The parent is given before the properties are read, so their setters run after it. An
        // existing component is given the enclosing one as well.
        OnLine(Header.Line, "placing " + Header.Name + " in " + Describe(Parent) + " failed",
               [&] { Child->SetParentComponent(&Parent); });
        ++FNesting;
        ReadComponent(*Child, Header);
        // Not restored when a read throws, as the reader is abandoned then.
        --FNesting;
    }

    // Name[.Name...] = value
    void ReadProperty(TComponent& Component)
    {
        const TFormToken First = FLexer.Next();
        std::vector<std::string> Path{First.Text};
        while (Look().IsSymbol('.')) {
            FLexer.Next();
            Path.push_back(Expect(TFormTokenKind::Identifier, "a property name after '.'").Text);
        }
        std::string Property = Path.front();
        for (size_t I = 1; I < Path.size(); ++I)
            Property += "." + Path[I];

        TPersistent* Target = &Component;
        const TPropertyInfo* Info = nullptr;
        // Walks the path to the object that has the property. Font.Size steps into the object of
        // Font and ends with Info for Size. For a string list, Labels.Strings stops at Labels,
        // because the suffix is part of the notation. Width.X on an integer clears Info, since
        // there is nothing to step into.
        for (size_t I = 0; I < Path.size(); ++I) {
            const TPropertyTable* Table = Target->PublishedProperties();
            Info = Table ? Table->Find(Path[I]) : nullptr;
            if (!Info)
                break;
            const bool Last = I + 1 == Path.size();
            if (Info->Kind() == TTypeKind::Object && !Last) {
                Target = Info->GetObject(*Target);
                if (!Target)
                    ThrowReadError(First.Line, "the object of " + Path[I] + " is not assigned");
                continue;
            }
            const bool Lines = Info->Kind() == TTypeKind::StringList && I + 2 == Path.size()
                               && SameIdent(Path.back(), FormSyntax::StringsName);
            if (!Last && !Lines)
                Info = nullptr;
            break;
        }
        if (!Info)
            ThrowReadError(First.Line, Property + " is not a property of " + Describe(Component));
        if (Info->Kind() == TTypeKind::Object)
            ThrowReadError(First.Line, Property + " is an object: its properties are set one by one");

        ExpectSymbol('=');
        // The value is read and converted before the setter runs, so malformed text or a failed
        // conversion leaves this property as it was.
        const TPropertyValue Value = ToPropertyValue(*Info, ReadValue(), Property);
        OnLine(First.Line, "setting " + Property + " failed", [&] { Info->Set(*Target, Value); });
    }

    TFormValue ReadValue()
    {
        TFormToken Token = FLexer.Next();
        TFormValue Value;
        Value.Line = Token.Line;
        switch (Token.Kind) {
        case TFormTokenKind::Integer: Value.Shape = TShape::Integer; break;
        case TFormTokenKind::Float: Value.Shape = TShape::Float; break;
        case TFormTokenKind::Identifier: Value.Shape = TShape::Identifier; break;
        case TFormTokenKind::String:
            Value.Shape = TShape::String;
            Value.Text = ContinueString(std::move(Token.Text));
            return Value;
        default:
            // The lexer splits -Inf into '-' and an identifier; they are put together again here.
            // Any identifier passes, so -Foo is not refused at this point.
            if (Token.IsSymbol('-') && Look().Kind == TFormTokenKind::Identifier) {
                Value.Shape = TShape::Identifier;
                Value.Text.assign(1, '-').append(FLexer.Next().Text);
                return Value;
            }
            if (Token.IsSymbol('[')) {
                Value.Shape = TShape::Set;
                Value.Items = ReadSetItems();
                return Value;
            }
            if (Token.IsSymbol('(')) {
                Value.Shape = TShape::List;
                Value.Items = ReadListItems();
                return Value;
            }
            ThrowReadError(Token.Line, "expected a value, found " + Token.Describe());
        }
        Value.Text = std::move(Token.Text);
        return Value;
    }

    // The rest of a string: parts joined by '+'.
    std::string ContinueString(std::string Text)
    {
        // A plain look: malformed text after the string is reported once the string is set.
        while (FLexer.Peek().IsSymbol('+')) {
            FLexer.Next();
            // A string must follow the '+', on the same line or a later one, so malformed text
            // there fails at once.
            Text += Expect(TFormTokenKind::String, "a string after '+'").Text;
        }
        return Text;
    }

    // After '[': identifiers separated by commas, then ']'.
    std::vector<std::string> ReadSetItems()
    {
        std::vector<std::string> Items;
        if (Look().IsSymbol(']')) {
            FLexer.Next();
            return Items;
        }
        for (;;) {
            // An element must follow the bracket or the comma, so [a,] is refused. Repeated
            // elements are kept.
            Items.push_back(Expect(TFormTokenKind::Identifier, "an element of the set").Text);
            if (Look().IsSymbol(']')) {
                FLexer.Next();
                return Items;
            }
            ExpectSymbol(',');
        }
    }

    // After '(': strings, then ')'.
    std::vector<std::string> ReadListItems()
    {
        // Items have no commas between them: '0' '10' is two items, while '0' + '10' is the single
        // item 010. A missing ')' ends in an error from Expect.
        std::vector<std::string> Items;
        while (!Look().IsSymbol(')'))
            Items.push_back(ContinueString(Expect(TFormTokenKind::String, "a string or ')'").Text));
        FLexer.Next();
        return Items;
    }

    TFormLexer FLexer;
    TComponent* FRoot = nullptr;
    // In order of creation. These are plain pointers, so the end of the reader frees nothing after
    // a successful read.
    std::vector<TComponent*> FCreated;
    // The nested components read so far, so that a name cannot come twice.
    std::unordered_set<const TComponent*> FRead;
    int FNesting = 0;
};

} // namespace

void ReadComponentText(std::string_view Text, TComponent& Root)
{
    TFormReader(Text).ReadInto(Root);
}

// Guarded throws on after freeing the root, so a pointer comes back only from a complete read.
TComponent* ReadComponentText(std::string_view Text, TComponent* Owner)
{
    return TFormReader(Text).ReadNew(Owner);
}

} // namespace Rtl
