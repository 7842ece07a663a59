/*
 * Checks the element tree of a loaded SVG document: bounds, visibility, freeing, cloning, child
 * lists, ids and the setters of shapes. The fixture loads one small drawing before each of its
 * tests and finds elements by id through the document's table, so the expected numbers follow from
 * that markup; the last two tests load documents of their own. Elements stay linked to their
 * document: freeing, cloning or renaming one has to show at once in the parent's child list or in
 * the id table.
 */
#include "platform/svg/SVGDocument.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Svg;

namespace {

class SVGElementTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each level adds a step of its own to the expected numbers: r spans x 1..4 by itself,
        // 101..104 inside inner once its translate applies, and 202..208 inside outer once inner's
        // scale applies.
        D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
            <g id="outer" transform="translate(10 20)">
              <g id="inner" transform="scale(2)">
                <rect id="r" x="1" y="2" width="3" height="4" transform="translate(100 0)"/>
                <path id="p" d="M0 0 L5 0 L5 5 Z" display="none"/>
              </g>
              <circle id="c" cx="50" cy="50" r="10"/>
            </g>
            <use id="u" href="#c" x="5" y="-5"/>
          </svg>)~");
    }
    template <class T>
    T* Get(const std::string& Id)
    {
        T* E = nullptr;
        // EXPECT and not ASSERT, because ASSERT returns from a void function and cannot be used in
        // one with a result. A missing id is reported by name, but the caller still goes on with E
        // as it is.
        EXPECT_TRUE(D.IdTable().TryGetValue(Id, E)) << Id;
        return E;
    }
    TSVGDocument D;
};

template <class T>
T& Find(TSVGDocument& D, const std::string& Id)
{
    T* E = nullptr;
    if (!D.IdTable().TryGetValue(Id, E) || !E)
        throw std::runtime_error("missing " + Id);
    return *E;
}

void ExpectRect(const Gfx::TRectF& R, float L, float T, float Ri, float B)
{
    EXPECT_NEAR(R.Left, L, 1e-3);
    EXPECT_NEAR(R.Top, T, 1e-3);
    EXPECT_NEAR(R.Right, Ri, 1e-3);
    EXPECT_NEAR(R.Bottom, B, 1e-3);
}

} // namespace

TEST_F(SVGElementTree, BoundsUseOwnCoordinatesAndIgnoreVisibility)
{
    // Own matrix not applied.
    ExpectRect(Get<TSVGGraphicElement>("r")->GetBounds(), 1, 2, 4, 6);
    // Hidden (display none) still has bounds.
    ExpectRect(Get<TSVGGraphicElement>("p")->GetBounds(), 0, 0, 5, 5);
    // A group: the union of its children under their own matrices.
    ExpectRect(Get<TSVGGraphicElement>("inner")->GetBounds(), 0, 0, 104, 6);
    // inner's 0..104 by 0..6 doubles to 0..208 by 0..12, and the circle, 40..60 on both axes,
    // extends the bottom to 60.
    ExpectRect(Get<TSVGGraphicElement>("outer")->GetBounds(), 0, 0, 208, 60);
    // A use: the referenced content moved by x and y.
    ExpectRect(Get<TSVGGraphicElement>("u")->GetBounds(), 45, 35, 65, 55);
}

TEST_F(SVGElementTree, TransformedBoundsApplyTheOwnMatrixThenTheGivenOne)
{
    auto* Inner = Get<TSVGGraphicElement>("inner");
    ExpectRect(Inner->GetTransformedBounds(Gfx::ZVIdentityMatrix()), 0, 0, 208, 12);
    // The own scale comes first: 104 * 2 + 1 = 209. The other order would give (104 + 1) * 2 =
    // 210.
    ExpectRect(Inner->GetTransformedBounds(Gfx::CreateTranslateZVMatrix(1, 1)), 1, 1, 209, 13);
    // A rotated circle stays a tight box, not the box of a rotated box.
    auto* C = Get<TSVGGraphicElement>("c");
    C->SetMatrix(Gfx::CreateRotationZVMatrix(Gfx::ZVPoint(50, 50), 0.7f));
    const Gfx::TRectF B = C->GetTransformedBounds(Gfx::ZVIdentityMatrix());
    // Turning the circle's 20 by 20 box by 0.7 rad and boxing it again would give a width of 20 *
    // (cos 0.7 + sin 0.7), about 28.2, far outside the tolerance.
    EXPECT_NEAR(B.Width(), 20, 0.05);
    EXPECT_NEAR((B.Left + B.Right) / 2, 50, 1e-3);
}

TEST_F(SVGElementTree, HidingAParentKeepsTheChildsOwnFlag)
{
    auto* Inner = Get<TSVGGraphicElement>("inner");
    auto* P = Get<TSVGGraphicElement>("p");
    auto* R = Get<TSVGGraphicElement>("r");
    EXPECT_FALSE(P->Visible());
    // Hiding and showing the group must not write into the children: p has a display none of its
    // own and would come back visible if the setter passed its value down.
    Inner->SetVisible(false);
    Inner->SetVisible(true);
    EXPECT_FALSE(P->Visible());
    EXPECT_TRUE(R->Visible());
}

TEST_F(SVGElementTree, FreeingLeavesParentAndIdTable)
{
    auto* Inner = Get<TSVGGraphicElement>("inner");
    auto* Outer = Get<TSVGGraphicElement>("outer");
    int Changes = 0;
    D.OnChange = [&](Rtl::TObject*) { ++Changes; };
    delete Inner;
    // One notification for the whole subtree, though two children go with inner.
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Outer->Items().Count(), 1);
    EXPECT_EQ(D.IdTable().Get("inner"), nullptr);
    EXPECT_EQ(D.IdTable().Get("r"), nullptr);
    EXPECT_EQ(D.IdTable().Get("p"), nullptr);
    // The use of a freed element has nothing to show.
    delete Get<TSVGGraphicElement>("c");
    EXPECT_EQ(Get<TSVGUse>("u")->Referenced(), nullptr);
    EXPECT_EQ(Get<TSVGGraphicElement>("u")->GetBounds(), Gfx::TRectF{});
}

TEST_F(SVGElementTree, CloneIsADeepCopyRightAfterTheOriginalWithoutIds)
{
    auto* Inner = Get<TSVGGraphicElement>("inner");
    auto* Outer = Get<TSVGGraphicElement>("outer");
    Inner->SetTag(77);
    TSVGElement* Copy = Inner->Clone(Inner->GetDocument());
    ASSERT_NE(dynamic_cast<TSVGGroup*>(Copy), nullptr);
    EXPECT_EQ(Copy->Parent(), Outer);
    EXPECT_EQ(Outer->Items().IndexOf(Copy), Outer->Items().IndexOf(Inner) + 1);
    EXPECT_EQ(Copy->Id(), "");
    EXPECT_EQ(Copy->Tag(), 77);
    ASSERT_EQ(Copy->Items().Count(), 2);
    EXPECT_EQ(Copy->Items()[0]->Id(), "");
    // The ids stay with the original; were they copied, this lookup could lead to the copy's
    // rectangle.
    EXPECT_EQ(D.IdTable().Get("r"), Inner->Items()[0]);
    auto* CopyGroup = dynamic_cast<TSVGGraphicElement*>(Copy);
    EXPECT_EQ(CopyGroup->Matrix(), Inner->Matrix());
    ExpectRect(CopyGroup->GetBounds(), 0, 0, 104, 6);
    // The copy's path data is its own.
    auto* CopyPath = dynamic_cast<TSVGPath*>(Copy->Items()[1]);
    ASSERT_NE(CopyPath, nullptr);
    CopyPath->Data().ApplyMatrix(Gfx::CreateTranslateZVMatrix(10, 0));
    ExpectRect(Get<TSVGGraphicElement>("p")->GetBounds(), 0, 0, 5, 5);
    EXPECT_FALSE(CopyPath->Visible());
    // A clone of a clone follows its original.
    TSVGElement* Second = CopyPath->Clone(&D);
    EXPECT_EQ(Copy->Items().IndexOf(Second), 2);
}

TEST_F(SVGElementTree, ItemsRangeChecksAndRefusesCycles)
{
    auto* Outer = Get<TSVGGraphicElement>("outer");
    auto* Inner = Get<TSVGGraphicElement>("inner");
    EXPECT_THROW(Outer->Items()[2], Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Outer->Items()[-1], Rtl::EArgumentOutOfRange);
    EXPECT_THROW(Inner->Items().Add(Outer), Rtl::Exception);
    EXPECT_THROW(Inner->Items().Add(Inner), Rtl::Exception);
    EXPECT_TRUE(Inner->Items()[0]->HasAncestor(Outer));
    EXPECT_TRUE(Inner->Items()[0]->HasAncestor(&D));
    EXPECT_FALSE(Outer->HasAncestor(Inner));
    EXPECT_FALSE(Outer->HasAncestor(nullptr));
    TSVGDocument Other;
    auto* Foreign = new TSVGGroup(&Other);
    // An element belongs to the document it was made for. The other tree refuses it, so Foreign
    // stays with Other and goes when Other does.
    EXPECT_THROW(Outer->Items().Add(Foreign), Rtl::Exception);
}

TEST(SVGElement, ElementsMadeForADocumentArePlacedByTheCaller)
{
    TSVGDocument D;
    D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg"><g id="g"/></svg>)~");
    auto* Path = new TSVGPath(&D);
    Path->Data().SetPathString("M0 0 L10 0 L10 10");
    D.IdTable().Get("g")->Items().Add(Path);
    Path->SetId("made");
    EXPECT_EQ(D.IdTable().Get("made"), Path);
    Path->SetId("renamed");
    EXPECT_EQ(D.IdTable().Get("made"), nullptr);
    EXPECT_EQ(D.IdTable().Get("renamed"), Path);
    EXPECT_EQ(Path->GetBounds(), Gfx::ZVRect(0, 0, 10, 10));
    // One that is never placed goes with the document (the sanitizer build checks the leak).
    new TSVGRectangle(&D);
}

TEST(SVGElement, ShapeGeometryAndSetters)
{
    TSVGDocument D;
    // Percentages refer to the viewBox of 200 by 100: 10% gives x 20 and 50% gives width 100, so
    // r's right edge is at 120.
    D.LoadFromText(R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
        <rect id="r" x="10%" y="5" width="50%" height="20" rx="4"/>
        <ellipse id="e" cx="10" cy="20" rx="5" ry="3"/>
        <line id="l" x1="1" y1="2" x2="11" y2="2"/>
        <polygon id="pg" points="0,0 10,0 10,10 5"/>
        <rect id="neg" width="-5" height="5"/></svg>)~");
    auto& R = Find<TSVGRectangle>(D, "r");
    EXPECT_FLOAT_EQ(R.GetX(), 20);
    EXPECT_FLOAT_EQ(R.GetWidth(), 100);
    EXPECT_EQ(R.GetBounds(), Gfx::ZVRect(20, 5, 120, 25));
    R.SetY(50);
    R.SetHeight(7);
    EXPECT_FLOAT_EQ(R.GetY(), 50);
    EXPECT_FLOAT_EQ(R.GetHeight(), 7);
    EXPECT_EQ(R.GetBounds(), Gfx::ZVRect(20, 50, 120, 57));
    // A height that is not a number is stored as 0, and a rectangle without height has the empty
    // box. The flat line below keeps its real one, x 1..11 at y 2.
    R.SetHeight(NAN);
    EXPECT_EQ(R.GetHeight(), 0);
    EXPECT_EQ(R.GetBounds(), Gfx::TRectF{});
    ExpectRect(Find<TSVGEllipse>(D, "e").GetBounds(), 5, 17, 15, 23);
    EXPECT_EQ(Find<TSVGLine>(D, "l").GetBounds(), Gfx::ZVRect(1, 2, 11, 2));
    // Seven numbers make three points; the unpaired last 5 is dropped.
    EXPECT_EQ(Find<TSVGPolygon>(D, "pg").Points().size(), 3u);
    EXPECT_EQ(Find<TSVGRectangle>(D, "neg").GetWidth(), 0);
}
