/*
 * Reads path data text in one pass into moves, lines, cubic curves and closes. Run takes a command
 * letter, RunCommand repeats RunSegment while numbers follow, and a segment reads its arguments
 * before it adds points through LineTo, CurveTo or Add. FCurrent, FStart and the two remembered
 * controls carry state from one segment to the next. A fault throws from Fail, and the points
 * added by then stay in the parser for ReadSoFar.
 */
#include "platform/graphics/ZVPathParser.h"

#include "platform/graphics/ZVArcCurves.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace Gfx {

namespace {

bool IsWhitespace(char C)
{
    return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f';
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

bool IsCommandLetter(char C)
{
    // strchr also finds the string's terminating null, so a null character in the text must be
    // turned away first.
    return C != '\0' && std::strchr("MmLlHhVvCcSsQqTtAaZz", C) != nullptr;
}

TDoublePoint Reflect(const TDoublePoint& Control, const TDoublePoint& About)
{
    // The mirror image through About: control (1, 2) about (3, 3) gives (5, 4).
    return {2 * About.X - Control.X, 2 * About.Y - Control.Y};
}

// Serves one text once: it keeps a reference, so the text must outlive it, and both Run and
// ReadSoFar move the points out.
class TPathParser {
public:
    explicit TPathParser(const std::string& Text) : FText(Text) {}

    std::vector<TPathPoint> Run()
    {
        SkipWhitespace();
        while (!AtEnd()) {
            const char Command = Peek();
            // A number can turn up here at the start of the text or after a Z, which takes no
            // arguments; the other commands consume the numbers that follow them.
            if (!IsCommandLetter(Command)) {
                if (StartsNumber())
                    Fail("a command letter expected, found a number");
                Fail(std::string("unknown command '") + Command + "'");
            }
            // OpenFigure looks at the last point without checking for an empty list, so a moveto
            // has to come first.
            if (FPoints.empty() && Command != 'M' && Command != 'm')
                Fail("path data must begin with a moveto");
            ++FPos;
            SkipWhitespace();
            RunCommand(Command);
            SkipWhitespace();
        }
        return std::move(FPoints);
    }

    // The points of the segments read whole, after Run raised: a curve cut short by a
    // coordinate out of range is left out.
    std::vector<TPathPoint> ReadSoFar()
    {
        size_t Curve = 0;
        // CurveTo adds its three points one by one, so a throw can leave one or two behind. Whole
        // curves in the trailing run are multiples of three: with 7 such points, 7 % 3 drops one
        // and keeps two curves.
        while (Curve < FPoints.size() && FPoints[FPoints.size() - 1 - Curve].Kind == TPathPointKind::CurveTo)
            ++Curve;
        FPoints.resize(FPoints.size() - Curve % 3);
        return std::move(FPoints);
    }

private:
    [[noreturn]] void Fail(const std::string& Fault) const
    {
        // FPos counts from 0, the message from 1. ReadNumber puts FPos back to the number's start
        // before failing, so the message points at the number and not past it.
        throw Rtl::EConvertError("Invalid path data: " + Fault + " at position "
                                 + std::to_string(FPos + 1));
    }

    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }
    char PeekAt(size_t Offset) const
    {
        return FPos + Offset < FText.size() ? FText[FPos + Offset] : '\0';
    }

    void SkipWhitespace()
    {
        while (!AtEnd() && IsWhitespace(Peek()))
            ++FPos;
    }

    bool StartsNumber() const
    {
        const char C = Peek();
        return IsDigit(C) || C == '.' || C == '-' || C == '+';
    }

    // Whitespace and at most one comma; a comma must lead to another argument.
    void SkipArgumentSeparator()
    {
        SkipWhitespace();
        if (Peek() != ',')
            return;
        ++FPos;
        SkipWhitespace();
        // Tells a separator from a stray comma: in "M1,2," the last comma leads to nothing and is
        // a fault.
        if (!StartsNumber())
            Fail("a number expected after ','");
    }

    // Takes the longest number at FPos, so numbers may touch: "10-5" reads as 10 and -5, "1.5.5"
    // as 1.5 and .5. The separator after it is skipped too, leaving FPos at the next argument or
    // command.
    double ReadNumber(char Command)
    {
        const size_t Start = FPos;
        if (Peek() == '-' || Peek() == '+')
            ++FPos;
        size_t Digits = 0;
        for (; IsDigit(Peek()); ++FPos)
            ++Digits;
        if (Peek() == '.') {
            ++FPos;
            for (; IsDigit(Peek()); ++FPos)
                ++Digits;
        }
        if (Digits == 0) {
            FPos = Start;
            Fail(std::string("a number expected for '") + Command + "'");
        }
        // An 'e' without exponent digits is not part of the number.
        if ((Peek() == 'e' || Peek() == 'E')
            && (IsDigit(PeekAt(1))
                || ((PeekAt(1) == '-' || PeekAt(1) == '+') && IsDigit(PeekAt(2))))) {
            FPos += 2;
            while (IsDigit(Peek()))
                ++FPos;
        }
        // from_chars takes no leading '+'.
        const size_t From = FText[Start] == '+' ? Start + 1 : Start;
        double Value = 0;
        const auto Result = std::from_chars(FText.data() + From, FText.data() + FPos, Value);
        // Two limits apply: 1e999 is too large for from_chars, while 1e39 fits a double but not
        // the single that points are held in.
        if (Result.ec != std::errc() || !PathSingle(Value)) {
            FPos = Start;
            Fail("number out of range");
        }
        SkipArgumentSeparator();
        return Value;
    }

    // A flag is exactly one character, so it may run into what follows: "015" reads as flag 0,
    // flag 1 and the number 5, where ReadNumber would take it whole.
    bool ReadFlag()
    {
        const char C = Peek();
        if (C != '0' && C != '1')
            Fail("an arc flag (0 or 1) expected");
        ++FPos;
        SkipArgumentSeparator();
        return C == '1';
    }

    // X and Y are read in separate statements to fix their order. Relative pairs of one curve are
    // measured from the same FCurrent, which moves after the last of them is read.
    TDoublePoint ReadPoint(char Command, bool Relative)
    {
        const double X = ReadNumber(Command);
        const double Y = ReadNumber(Command);
        return Relative ? TDoublePoint{FCurrent.X + X, FCurrent.Y + Y} : TDoublePoint{X, Y};
    }

    void RunCommand(char Command)
    {
        // Clearing bit 0x20 turns a lower-case letter into its capital; a letter changed by this
        // was lower case, which means relative coordinates.
        const char Upper = static_cast<char>(Command & ~0x20);
        const bool Relative = Command != Upper;
        if (Upper == 'Z') {
            ClosePath();
            return;
        }
        // After a moveto's first pair, further pairs are line-tos.
        bool First = true;
        do {
            RunSegment(Upper, Relative, First, Command);
            First = false;
        } while (StartsNumber());
    }

    void RunSegment(char Upper, bool Relative, bool First, char Command)
    {
        // Stay empty unless this segment sets them, and replace the remembered controls after the
        // switch. So S and T still see the previous segment's control, while a line in between
        // clears it and the next S starts with its control at the current point.
        std::optional<TDoublePoint> CubicControl;
        std::optional<TDoublePoint> QuadraticControl;
        switch (Upper) {
        case 'M':
            if (First) {
                const TDoublePoint P = ReadPoint(Command, Relative);
                Add(TPathPointKind::MoveTo, P);
                FStart = P;
                FCurrent = P;
            } else
                LineTo(ReadPoint(Command, Relative));
            break;
        case 'L':
            LineTo(ReadPoint(Command, Relative));
            break;
        case 'H': {
            const double X = ReadNumber(Command);
            LineTo({Relative ? FCurrent.X + X : X, FCurrent.Y});
            break;
        }
        case 'V': {
            const double Y = ReadNumber(Command);
            LineTo({FCurrent.X, Relative ? FCurrent.Y + Y : Y});
            break;
        }
        case 'C': {
            const TDoublePoint C1 = ReadPoint(Command, Relative);
            const TDoublePoint C2 = ReadPoint(Command, Relative);
            const TDoublePoint End = ReadPoint(Command, Relative);
            CurveTo(C1, C2, End);
            CubicControl = C2;
            break;
        }
        case 'S': {
            const TDoublePoint C1 = FCubicControl ? Reflect(*FCubicControl, FCurrent) : FCurrent;
            const TDoublePoint C2 = ReadPoint(Command, Relative);
            const TDoublePoint End = ReadPoint(Command, Relative);
            CurveTo(C1, C2, End);
            CubicControl = C2;
            break;
        }
        case 'Q': {
            const TDoublePoint Q = ReadPoint(Command, Relative);
            const TDoublePoint End = ReadPoint(Command, Relative);
            QuadraticTo(Q, End);
            QuadraticControl = Q;
            break;
        }
        case 'T': {
            // The derived control is remembered in turn, so a run of T segments keeps reflecting
            // from one to the next.
            const TDoublePoint Q =
                FQuadraticControl ? Reflect(*FQuadraticControl, FCurrent) : FCurrent;
            QuadraticTo(Q, ReadPoint(Command, Relative));
            QuadraticControl = Q;
            break;
        }
        case 'A':
            ArcTo(Command, Relative);
            break;
        }
        FCubicControl = CubicControl;
        FQuadraticControl = QuadraticControl;
    }

    void ArcTo(char Command, bool Relative)
    {
        TEndpointArc Arc;
        Arc.From = FCurrent;
        Arc.RadiusX = ReadNumber(Command);
        Arc.RadiusY = ReadNumber(Command);
        Arc.RotationDegrees = ReadNumber(Command);
        Arc.LargeArc = ReadFlag();
        Arc.Sweep = ReadFlag();
        Arc.To = ReadPoint(Command, Relative);
        // The arguments are read by now, so parsing goes on after the arc even when it draws
        // nothing. This test and the next keep out the arcs that ArcToCubicSegments does not
        // accept.
        if (Arc.To.X == Arc.From.X && Arc.To.Y == Arc.From.Y)
            return;
        if (Arc.RadiusX == 0 || Arc.RadiusY == 0) {
            LineTo(Arc.To);
            return;
        }
        for (const TCubicSegment& S : ArcToCubicSegments(Arc))
            CurveTo(S.Control1, S.Control2, S.End);
    }

    void QuadraticTo(const TDoublePoint& Q, const TDoublePoint& End)
    {
        const TDoublePoint From = FCurrent;
        // The same curve as a cubic: each control lies two thirds of the way from its end to Q.
        // From (0, 0) over Q (3, 3) to (6, 0) gives controls (2, 2) and (4, 2).
        CurveTo({From.X + 2.0 / 3.0 * (Q.X - From.X), From.Y + 2.0 / 3.0 * (Q.Y - From.Y)},
                {End.X + 2.0 / 3.0 * (Q.X - End.X), End.Y + 2.0 / 3.0 * (Q.Y - End.Y)}, End);
    }

    void LineTo(const TDoublePoint& P)
    {
        OpenFigure();
        Add(TPathPointKind::LineTo, P);
        FCurrent = P;
    }

    void CurveTo(const TDoublePoint& C1, const TDoublePoint& C2, const TDoublePoint& End)
    {
        OpenFigure();
        Add(TPathPointKind::CurveTo, C1);
        Add(TPathPointKind::CurveTo, C2);
        Add(TPathPointKind::CurveTo, End);
        FCurrent = End;
    }

    // Resets the controls itself because RunCommand returns before RunSegment would. A close right
    // after a close first gets a MoveTo, so it closes a figure of its own.
    void ClosePath()
    {
        OpenFigure();
        Add(TPathPointKind::Close, FStart);
        FCurrent = FStart;
        FCubicControl.reset();
        FQuadraticControl.reset();
    }

    // Drawing after a close continues from the closed figure's start, as a figure of its own.
    void OpenFigure()
    {
        if (FPoints.back().Kind == TPathPointKind::Close)
            Add(TPathPointKind::MoveTo, FStart);
    }

    void Add(TPathPointKind Kind, const TDoublePoint& P)
    {
        // Relative steps and arcs may leave the single range even when every number is in it.
        const std::optional<float> X = PathSingle(P.X), Y = PathSingle(P.Y);
        // The segment's arguments are already consumed, so the position reported lies after them.
        if (!X || !Y)
            Fail("coordinate out of range");
        FPoints.push_back({Kind, {*X, *Y}});
    }

    const std::string& FText;
    size_t FPos = 0;
    std::vector<TPathPoint> FPoints;
    // Kept as doubles, so long chains of relative steps do not gather single rounding errors.
    TDoublePoint FCurrent;
    TDoublePoint FStart;
    std::optional<TDoublePoint> FCubicControl;
    std::optional<TDoublePoint> FQuadraticControl;
};

} // namespace

std::vector<TPathPoint> ParsePathData(const std::string& Text)
{
    return TPathParser(Text).Run();
}

std::vector<TPathPoint> ParsePathDataUpToError(const std::string& Text, bool& Complete)
{
    TPathParser Parser(Text);
    Complete = true;
    try {
        return Parser.Run();
    } catch (const Rtl::EConvertError&) {
        // Run moves its points out only on success, so after the throw they are still there to
        // collect.
        Complete = false;
        return Parser.ReadSoFar();
    }
}

std::optional<float> PathSingle(double Value)
{
    // Half a unit in the last place above the largest single; from there on singles round to
    // infinity.
    constexpr double Limit = FLT_MAX + 0x1p103;
    // Written as a negated comparison so that NaN is refused as well.
    if (!(std::fabs(Value) < Limit))
        return std::nullopt;
    // Values between FLT_MAX and Limit are pulled back to FLT_MAX before narrowing.
    return static_cast<float>(std::clamp(Value, double{-FLT_MAX}, double{FLT_MAX}));
}

} // namespace Gfx
