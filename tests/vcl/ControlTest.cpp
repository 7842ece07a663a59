/*
 * Checks what controls do when their bounds, state, parent or owner change, mostly through
 * TSwatch, whose counters record the calls it receives. ControlBounds gives each test a swatch
 * with neither owner nor parent, while ControlParents gives it a form to own and hold controls.
 * Two separate relations run through the later tests: the owner, passed to Rtl::New, frees a
 * control, while the parent, set by SetParent, only lists it. The rest covers input handlers,
 * orders of destruction and the canvas outside painting.
 */
#include "VclTestControls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using VclTest::TSwatch;

namespace {

class ControlBounds : public ::testing::Test {
protected:
    // Made without an owner, so this pointer alone frees it.
    std::unique_ptr<TSwatch> Swatch{Rtl::New<TSwatch>(nullptr)};
};

TEST_F(ControlBounds, ConstructionGivesTheFrameworkDefaults)
{
    EXPECT_TRUE(Swatch->Enabled());
    EXPECT_TRUE(Swatch->Visible());
    EXPECT_EQ(Swatch->Anchors(), (Vcl::TAnchors{Vcl::akLeft, Vcl::akTop}));
    EXPECT_EQ(Swatch->Align(), Vcl::alNone);
    EXPECT_EQ(Swatch->DragCursor(), Vcl::crDrag);
    EXPECT_EQ(Swatch->DragKind(), Vcl::dkDrag);
    EXPECT_EQ(Swatch->DragMode(), Vcl::dmManual);
    EXPECT_TRUE(Swatch->ParentShowHint());
    EXPECT_FALSE(Swatch->ShowHint());
    EXPECT_EQ(Swatch->PopupMenu(), nullptr);
    EXPECT_EQ(Swatch->Parent(), nullptr);
}

TEST_F(ControlBounds, ResizeRunsOncePerChangeOfSizeAndNeverForAMove)
{
    // The arguments are left, top, width and height. This counts as a move only because a new
    // swatch already measures 100 by 200.
    Swatch->SetBounds(10, 20, 100, 200); // a move only
    EXPECT_EQ(Swatch->ResizeCount, 0);
    Swatch->SetBounds(10, 20, 100, 200); // nothing changes
    EXPECT_EQ(Swatch->ResizeCount, 0);
    Swatch->SetBounds(11, 21, 30, 40); // moved and resized: one call
    EXPECT_EQ(Swatch->ResizeCount, 1);
    Swatch->SetWidth(31);
    Swatch->SetHeight(41);
    Swatch->SetLeft(5);
    Swatch->SetTop(6);
    // SetWidth and SetHeight each add one to the earlier call; SetLeft and SetTop add nothing.
    EXPECT_EQ(Swatch->ResizeCount, 3);
    // The rectangle holds edges, not sizes: right is 5 + 31 = 36 and bottom is 6 + 41 = 47. The
    // client rectangle has the same size but starts at 0, 0.
    EXPECT_EQ(Swatch->BoundsRect(), (Gfx::TRect{5, 6, 36, 47}));
    EXPECT_EQ(Swatch->ClientRect(), (Gfx::TRect{0, 0, 31, 41}));
}

TEST_F(ControlBounds, ResizeRaisesOnResizeAfterTheNewSizeIsStored)
{
    std::vector<std::pair<int32_t, int32_t>> Seen;
    // The size is read inside the event, so raising it before the new size is stored would record
    // the old one.
    Swatch->OnResize = [&](Rtl::TObject* Sender) {
        ASSERT_EQ(Sender, Swatch.get());
        Seen.emplace_back(Swatch->Width(), Swatch->Height());
    };
    Swatch->SetBounds(0, 0, 7, 8);
    // Moves without resizing, so Seen must keep its single entry.
    Swatch->SetBounds(3, 3, 7, 8);
    EXPECT_EQ(Seen, (std::vector<std::pair<int32_t, int32_t>>{{7, 8}}));
}

TEST_F(ControlBounds, AChangeOfBoundsRequestsOneRepaintBeforeResize)
{
    // Counted from here, so requests made during construction do not matter.
    const int32_t Before = Swatch->InvalidateCount();
    Swatch->SetBounds(1, 2, 3, 4);
    EXPECT_EQ(Swatch->InvalidateCount(), Before + 1);
    // The swatch notes the count at the moment Resize runs. Finding the new request already in it
    // proves the order: first the repaint request, then Resize.
    EXPECT_EQ(Swatch->InvalidatesAtResize, Before + 1);
    Swatch->SetBounds(1, 2, 3, 4);
    EXPECT_EQ(Swatch->InvalidateCount(), Before + 1);
}

TEST_F(ControlBounds, NegativeSizesAreStoredAsZero)
{
    // Each row gives the width and height asked for, then those expected. INT32_MIN has no
    // positive counterpart in 32 bits, so it also covers the extreme end of the range.
    const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> Cases{
        {-1, 5, 0, 5}, {5, -1, 5, 0}, {-100, -100, 0, 0}, {INT32_MIN, 3, 0, 3}};
    for (const auto& [W, H, ExpectedW, ExpectedH] : Cases) {
        // Starts each case from a size that is not zero, so a zero left by the case before cannot
        // pass for this one's result.
        Swatch->SetBounds(0, 0, 50, 50);
        Swatch->SetBounds(0, 0, W, H);
        EXPECT_EQ(Swatch->Width(), ExpectedW) << W << " x " << H;
        EXPECT_EQ(Swatch->Height(), ExpectedH) << W << " x " << H;
    }
    // Zero already, so a second negative width is no change of size.
    Swatch->SetBounds(0, 0, 0, 0);
    const int Resizes = Swatch->ResizeCount;
    // Holds only if -5 becomes 0 before it is compared with the stored width; comparing first
    // would see a change and call Resize.
    Swatch->SetWidth(-5);
    EXPECT_EQ(Swatch->ResizeCount, Resizes);
}

TEST_F(ControlBounds, EnabledChangeSendsOneNotificationAndOneRepaintRequest)
{
    const int32_t Before = Swatch->InvalidateCount();
    Swatch->SetEnabled(true); // no change
    EXPECT_EQ(Swatch->EnabledChangedCount, 0);
    Swatch->SetEnabled(false);
    EXPECT_FALSE(Swatch->Enabled());
    EXPECT_EQ(Swatch->EnabledChangedCount, 1);
    EXPECT_EQ(Swatch->InvalidateCount(), Before + 1);
    // Already disabled, so this adds nothing; only the next call is the second change.
    Swatch->SetEnabled(false);
    Swatch->SetEnabled(true);
    EXPECT_EQ(Swatch->EnabledChangedCount, 2);
    EXPECT_EQ(Swatch->InvalidateCount(), Before + 2);
}

TEST_F(ControlBounds, InvalidateAndRepaintAreCountedAndVisibleChangesRequestOne)
{
    const int32_t Before = Swatch->InvalidateCount();
    Swatch->Invalidate();
    Swatch->Invalidate();
    Swatch->Repaint();
    // Repaint counts as a request like Invalidate, so the three calls add three.
    EXPECT_EQ(Swatch->InvalidateCount(), Before + 3);
    // Already visible, so no request follows; hiding it below adds one.
    Swatch->SetVisible(true);
    EXPECT_EQ(Swatch->InvalidateCount(), Before + 3);
    Swatch->SetVisible(false);
    EXPECT_EQ(Swatch->InvalidateCount(), Before + 4);
    EXPECT_EQ(Swatch->PaintCount, 0) << "a request paints nothing by itself";
}

// One recorded mouse event. The defaulted comparison covers every field, so whole lists of calls
// can be compared at once.
struct TMouseCall {
    Rtl::TObject* Sender;
    Vcl::TMouseButton Button;
    Vcl::TShiftState Shift;
    int32_t X;
    int32_t Y;
    friend bool operator==(const TMouseCall&, const TMouseCall&) = default;
};

TEST_F(ControlBounds, MouseHandlersRaiseTheirEventsWithTheirArguments)
{
    std::vector<TMouseCall> Ups, Downs;
    int Clicks = 0;
    Swatch->OnMouseUp = [&](Rtl::TObject* S, Vcl::TMouseButton B, Vcl::TShiftState Sh, int32_t X, int32_t Y) {
        Ups.push_back({S, B, Sh, X, Y});
    };
    Swatch->OnMouseDown = [&](Rtl::TObject* S, Vcl::TMouseButton B, Vcl::TShiftState Sh, int32_t X, int32_t Y) {
        Downs.push_back({S, B, Sh, X, Y});
    };
    Swatch->OnClick = [&](Rtl::TObject* S) {
        EXPECT_EQ(S, Swatch.get());
        ++Clicks;
    };
    const Vcl::TShiftState ShiftCtrl{Vcl::ssShift, Vcl::ssCtrl};
    // Negative coordinates must arrive unchanged, neither clipped to the control nor set to zero.
    Swatch->MouseDown(Vcl::mbMiddle, {Vcl::ssMiddle}, -3, 7);
    Swatch->MouseUp(Vcl::mbRight, ShiftCtrl, 12, 34);
    Swatch->MouseUp(Vcl::mbLeft, {}, 0, -1);
    Swatch->Click();
    EXPECT_EQ(Ups, (std::vector<TMouseCall>{{Swatch.get(), Vcl::mbRight, ShiftCtrl, 12, 34},
                                            {Swatch.get(), Vcl::mbLeft, {}, 0, -1}}));
    EXPECT_EQ(Downs, (std::vector<TMouseCall>{{Swatch.get(), Vcl::mbMiddle, {Vcl::ssMiddle}, -3, 7}}));
    EXPECT_EQ(Clicks, 1);
}

TEST(ControlInput, HandlersWithoutEventsDoNothing)
{
    // No event is assigned, so each handler has to cope with an empty one rather than call it.
    std::unique_ptr<TSwatch> Swatch(Rtl::New<TSwatch>(nullptr));
    EXPECT_NO_THROW(Swatch->MouseUp(Vcl::mbLeft, {}, 1, 1));
    EXPECT_NO_THROW(Swatch->MouseDown(Vcl::mbLeft, {}, 1, 1));
    EXPECT_NO_THROW(Swatch->Click());
}

// An override runs the inherited handler first, as the instruments do.
class TClickCounter : public TSwatch {
public:
    // Not owned. It must be set before MouseUp is called, since the override uses it without a
    // check.
    std::vector<std::string>* Log = nullptr;

    void MouseUp(Vcl::TMouseButton Button, Vcl::TShiftState Shift, int32_t X, int32_t Y) override
    {
        // The inherited handler raises OnMouseUp, so its entry comes before the one added here.
        TSwatch::MouseUp(Button, Shift, X, Y);
        Log->push_back("override");
    }
};

TEST(ControlInput, AnOverrideSeesOnMouseUpRaisedByTheInheritedHandler)
{
    std::vector<std::string> Log;
    std::unique_ptr<TClickCounter> Control(Rtl::New<TClickCounter>(nullptr));
    Control->Log = &Log;
    Control->OnMouseUp = [&](Rtl::TObject*, Vcl::TMouseButton, Vcl::TShiftState, int32_t, int32_t) {
        Log.push_back("OnMouseUp");
    };
    // Calling through the base class shows that MouseUp is dispatched virtually: the override runs
    // although the pointer's type is TControl.
    Vcl::TControl* AsControl = Control.get();
    AsControl->MouseUp(Vcl::mbLeft, {}, 5, 5);
    EXPECT_EQ(Log, (std::vector<std::string>{"OnMouseUp", "override"}));
}

class ControlParents : public ::testing::Test {
protected:
    // Controls created with this form as owner are freed with it, which is why the tests hold them
    // as plain pointers.
    std::unique_ptr<Vcl::TForm> Form{Rtl::New<Vcl::TForm>(nullptr)};
};

TEST_F(ControlParents, SetParentListsTheControlOnTopAndMovesItBetweenParents)
{
    auto* Panel = Rtl::New<Vcl::TPanel>(Form.get());
    auto* A = Rtl::New<TSwatch>(Form.get());
    auto* B = Rtl::New<TSwatch>(Form.get());
    Panel->SetParent(Form.get());
    A->SetParent(Form.get());
    B->SetParent(Form.get());
    // Children are listed in the order they were added, the newest last and on top: Panel 0, A 1,
    // B 2.
    ASSERT_EQ(Form->ControlCount(), 3);
    EXPECT_EQ(Form->Controls(0), Panel);
    EXPECT_EQ(Form->Controls(2), B);
    EXPECT_EQ(A->Parent(), Form.get());

    // Setting a new parent also takes A out of the form's list, so B moves down from index 2 to 1.
    A->SetParent(Panel);
    EXPECT_EQ(A->Parent(), Panel);
    EXPECT_EQ(Form->ControlCount(), 2);
    EXPECT_EQ(Form->Controls(1), B);
    ASSERT_EQ(Panel->ControlCount(), 1);
    EXPECT_EQ(Panel->Controls(0), A);

    A->SetParent(nullptr);
    EXPECT_EQ(A->Parent(), nullptr);
    EXPECT_EQ(Panel->ControlCount(), 0);
    // Two controls remain, so index 2 is the first past the end.
    EXPECT_THROW(Form->Controls(2), Rtl::EListError);
    EXPECT_THROW(Form->Controls(-1), Rtl::EListError);
}

TEST_F(ControlParents, AControlCannotBePlacedInsideItself)
{
    auto* Outer = Rtl::New<Vcl::TPanel>(Form.get());
    auto* Inner = Rtl::New<Vcl::TPanel>(Form.get());
    Outer->SetParent(Form.get());
    Inner->SetParent(Outer);
    EXPECT_THROW(Outer->SetParent(Outer), Rtl::Exception);
    // Inner already sits in Outer, so this would close a loop; the check has to look at the whole
    // chain of parents, not just at the control itself.
    EXPECT_THROW(Outer->SetParent(Inner), Rtl::Exception);
    // A refused call must leave both parents as they were.
    EXPECT_EQ(Outer->Parent(), Form.get());
    EXPECT_EQ(Inner->Parent(), Outer);
}

TEST_F(ControlParents, OnlyControlsThatHoldControlsBecomeParentsOfReadComponents)
{
    auto* Swatch = Rtl::New<TSwatch>(Form.get());
    auto* Other = Rtl::New<TSwatch>(Form.get());
    Swatch->SetParentComponent(Form.get());
    EXPECT_EQ(Swatch->Parent(), Form.get());
    // A swatch is a control but holds no others, so it is refused as a parent and Other stays
    // without one.
    EXPECT_THROW(Other->SetParentComponent(Swatch), Rtl::Exception);
    EXPECT_EQ(Other->Parent(), nullptr);
}

TEST_F(ControlParents, FreeingAChildTakesItOffItsParent)
{
    auto* A = Rtl::New<TSwatch>(Form.get());
    auto* B = Rtl::New<TSwatch>(Form.get());
    A->SetParent(Form.get());
    B->SetParent(Form.get());
    delete A;
    ASSERT_EQ(Form->ControlCount(), 1);
    EXPECT_EQ(Form->Controls(0), B);
    // A left the owner's list as well as the parent's; otherwise the form would free it a second
    // time.
    EXPECT_EQ(Form->ComponentCount(), 1);
}

TEST_F(ControlParents, FreeingAParentLeavesItsChildrenWithoutOne)
{
    // The children are not the panel's to free: their owner is the form.
    auto* Panel = Rtl::New<Vcl::TPanel>(Form.get());
    auto* A = Rtl::New<TSwatch>(Form.get());
    Panel->SetParent(Form.get());
    A->SetParent(Panel);
    delete Panel;
    EXPECT_EQ(A->Parent(), nullptr);
    EXPECT_EQ(Form->ControlCount(), 0);
    // A is still alive and usable after its panel went, so it can be placed again.
    A->SetParent(Form.get());
    EXPECT_EQ(Form->ControlCount(), 1);
}

TEST(ControlLifetime, AFormFreesTheControlsItOwnsAndHoldsInAnyNesting)
{
    // The form is freed while it still holds its controls; ASan reports a stale pointer.
    auto* Form = Rtl::New<Vcl::TForm>(nullptr);
    // The owner frees last first: Late while its panel still stands, Early after it went.
    auto* Early = Rtl::New<TSwatch>(Form);
    auto* Panel = Rtl::New<Vcl::TPanel>(Form);
    auto* Late = Rtl::New<TSwatch>(Form);
    Panel->SetParent(Form);
    Early->SetParent(Panel);
    Late->SetParent(Panel);
    // Late has to leave the panel's list while the panel exists, and the panel has to clear
    // Early's parent before Early itself is freed.
    delete Form;

    // A parent without an owner freed before its owned child, the other way round.
    auto* Owner = Rtl::New<Vcl::TForm>(nullptr);
    // Has no owner, so it must be deleted by hand, while Child still belongs to Owner.
    auto* Holder = Rtl::New<Vcl::TPanel>(nullptr);
    auto* Child = Rtl::New<TSwatch>(Owner);
    Child->SetParent(Holder);
    delete Holder;
    // Had Child kept its parent, deleting Owner would make it reach for the freed Holder.
    EXPECT_EQ(Child->Parent(), nullptr);
    delete Owner;
}

TEST(ControlCanvas, OutsidePaintingTheCanvasStillAnswersAUsableContext)
{
    std::unique_ptr<TSwatch> Swatch(Rtl::New<TSwatch>(nullptr));
    cairo_t* Context = Swatch->Canvas()->Handle();
    ASSERT_NE(Context, nullptr);
    // Cairo reports failure through the status of a context that need not be null, so the null
    // test alone is not enough.
    EXPECT_EQ(cairo_status(Context), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(Swatch->Canvas()->Handle(), Context) << "made once and kept";
    // Hit tests rely on the control's own coordinates there.
    cairo_rectangle(Context, 10, 10, 20, 20);
    // Tests the path without painting: the rectangle spans 10 to 30 both ways, so 15, 15 lies
    // inside and 5, 5 outside.
    EXPECT_TRUE(cairo_in_fill(Context, 15, 15));
    EXPECT_FALSE(cairo_in_fill(Context, 5, 5));
    // The context is kept between calls, so a path left here would be added to by its next user.
    cairo_new_path(Context);
}

} // namespace
