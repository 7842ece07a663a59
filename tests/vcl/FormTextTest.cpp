/*
 * Writes component trees as form text and reads them back, checking the exact text, the restored
 * properties and the errors. Two relations run through the tests: the owner decides whether a
 * control is written at all, the parent decides where in the text it is nested. A property appears
 * only when it differs from its default, so the expected texts also pin down the defaults. The
 * classes must be registered before reading, which the fixture does once for all its tests.
 */
#include "VclTestControls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormStream.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using VclTest::TSwatch;

namespace {

class FormText : public ::testing::Test {
protected:
    static void SetUpTestSuite() { VclTest::RegisterTestControls(); }
};

TEST_F(FormText, FormAndPanelAreRegistered)
{
    ASSERT_NE(Rtl::FindClass("TForm"), nullptr);
    ASSERT_NE(Rtl::FindClass("TPanel"), nullptr);
    EXPECT_EQ(Rtl::FindClass("TForm")->Type, typeid(Vcl::TForm));
    EXPECT_EQ(Rtl::FindClass("TPanel")->Type, typeid(Vcl::TPanel));
}

// Builds a form with a control inside a panel and another beside it, checks the text character by
// character, then reads it and compares the copy.
TEST_F(FormText, NestedControlsComeBackAtTheirPlacesInTheirParents)
{
    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    Form->SetName("Gallery");
    Form->SetBounds(5, 6, 300, 200);
    Form->SetCaption("Instruments");
    Form->SetColor(0xFF102030);
    auto* Panel = Rtl::New<Vcl::TPanel>(Form.get());
    Panel->SetName("Rack");
    Panel->SetBounds(10, 20, 150, 120);
    Panel->SetParent(Form.get());
    // Owned by the form but placed in the panel, so owner and parent differ. The text must nest it
    // under Rack all the same.
    auto* Inner = Rtl::New<TSwatch>(Form.get());
    Inner->SetName("Inner");
    Inner->SetBounds(3, 4, 50, 60);
    Inner->SetParent(Panel);
    auto* Top = Rtl::New<TSwatch>(Form.get());
    Top->SetName("Top");
    // 100 by 200 is the swatch's default size, so neither Width nor Height is expected in the text
    // for it.
    Top->SetBounds(170, 30, 100, 200);
    Top->SetColor(0xFF0000FF);
    Top->SetParent(Form.get());

    const std::string Text = Rtl::WriteComponentText(*Form);
    // Colours are written as signed 32-bit numbers: 0xFF102030 is 4279246896 unsigned, less 2^32
    // gives -15720400. The order of properties belongs to the class, which is why the form has
    // Width before Height and the swatch the reverse.
    EXPECT_EQ(Text, "object Gallery: TForm\n"
                    "  Left = 5\n"
                    "  Top = 6\n"
                    "  Width = 300\n"
                    "  Height = 200\n"
                    "  Color = -15720400\n"
                    "  Caption = 'Instruments'\n"
                    "  object Rack: TPanel\n"
                    "    Left = 10\n"
                    "    Top = 20\n"
                    "    Width = 150\n"
                    "    Height = 120\n"
                    "    object Inner: TSwatch\n"
                    "      Left = 3\n"
                    "      Top = 4\n"
                    "      Height = 60\n"
                    "      Width = 50\n"
                    "    end\n"
                    "  end\n"
                    "  object Top: TSwatch\n"
                    "    Left = 170\n"
                    "    Top = 30\n"
                    "    Color = -16776961\n"
                    "  end\n"
                    "end\n");

    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    auto* Copy = dynamic_cast<Vcl::TForm*>(Read.get());
    ASSERT_NE(Copy, nullptr);
    // The rectangle holds edges, not sizes: 5 + 300 = 305 and 6 + 200 = 206.
    EXPECT_EQ(Copy->BoundsRect(), (Gfx::TRect{5, 6, 305, 206}));
    EXPECT_EQ(Copy->Caption(), "Instruments");
    EXPECT_EQ(Copy->Color(), 0xFF102030u);
    // Two and not three: Inner counts among the panel's controls only, although the form owns it
    // too.
    ASSERT_EQ(Copy->ControlCount(), 2);
    // The controls keep the order of the text, and with it their stacking order.
    auto* RackCopy = dynamic_cast<Vcl::TPanel*>(Copy->Controls(0));
    auto* TopCopy = dynamic_cast<TSwatch*>(Copy->Controls(1));
    ASSERT_NE(RackCopy, nullptr);
    ASSERT_NE(TopCopy, nullptr);
    EXPECT_EQ(RackCopy->Name(), "Rack");
    EXPECT_EQ(RackCopy->BoundsRect(), (Gfx::TRect{10, 20, 160, 140}));
    EXPECT_EQ(TopCopy->Name(), "Top");
    EXPECT_EQ(TopCopy->BoundsRect(), (Gfx::TRect{170, 30, 270, 230}));
    EXPECT_EQ(TopCopy->Color(), 0xFF0000FFu);
    ASSERT_EQ(RackCopy->ControlCount(), 1);
    auto* InnerCopy = dynamic_cast<TSwatch*>(RackCopy->Controls(0));
    ASSERT_NE(InnerCopy, nullptr);
    EXPECT_EQ(InnerCopy->Name(), "Inner");
    EXPECT_EQ(InnerCopy->Parent(), RackCopy);
    EXPECT_EQ(InnerCopy->Owner(), Copy) << "the root owns every control of the text";
    EXPECT_EQ(InnerCopy->BoundsRect(), (Gfx::TRect{3, 4, 53, 64}));
    // Writing the copy must give the same text again, which also covers properties not compared
    // one by one above.
    EXPECT_EQ(Rtl::WriteComponentText(*Copy), Text);
}

TEST_F(FormText, FrameworkPropertiesAreWrittenOnlyAwayFromTheirDefaultsAndReadBack)
{
    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    auto* Swatch = Rtl::New<TSwatch>(Form.get());
    Swatch->SetName("S");
    Swatch->SetParent(Form.get());
    Swatch->SetAlign(Vcl::alClient);
    Swatch->SetAnchors({Vcl::akRight, Vcl::akBottom});
    Swatch->SetAutoSize(true);
    Swatch->Constraints().SetMinWidth(20);
    // A negative limit, which the text is expected to leave out below.
    Swatch->Constraints().SetMaxHeight(-4);
    // crDefault is 0 and still gets written as DragCursor = 0, so the property's own default is
    // another value.
    Swatch->SetDragCursor(Vcl::crDefault);
    Swatch->SetDragKind(Vcl::dkDock);
    Swatch->SetDragMode(Vcl::dmAutomatic);
    Swatch->SetEnabled(false);
    Swatch->SetParentShowHint(false);
    Swatch->SetShowHint(true);
    Swatch->SetVisible(false);

    const std::string Text = Rtl::WriteComponentText(*Form);
    // Matched as one block up to the closing end, so an extra property between these lines or
    // after Visible fails the test as surely as a missing one.
    EXPECT_NE(Text.find("    Align = alClient\n"
                        "    Anchors = [akRight, akBottom]\n"
                        "    AutoSize = True\n"
                        "    Constraints.MinWidth = 20\n"
                        "    DragCursor = 0\n"
                        "    DragKind = dkDock\n"
                        "    DragMode = dmAutomatic\n"
                        "    Enabled = False\n"
                        "    ParentShowHint = False\n"
                        "    ShowHint = True\n"
                        "    Visible = False\n"
                        "  end\n"),
              std::string::npos)
        << Text;
    EXPECT_EQ(Text.find("MaxHeight"), std::string::npos) << "a negative limit is no limit";
    EXPECT_EQ(Text.find("Height = 200"), std::string::npos) << "the class's declared default";

    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(Text, nullptr));
    // FindComponent looks the control up by name from the root, so the test need not know its
    // index.
    auto* Copy = dynamic_cast<TSwatch*>(Read->FindComponent("S"));
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Align(), Vcl::alClient);
    EXPECT_EQ(Copy->Anchors(), (Vcl::TAnchors{Vcl::akRight, Vcl::akBottom}));
    EXPECT_TRUE(Copy->AutoSize());
    EXPECT_EQ(Copy->Constraints().MinWidth(), 20);
    EXPECT_EQ(Copy->DragCursor(), Vcl::crDefault);
    EXPECT_EQ(Copy->DragKind(), Vcl::dkDock);
    EXPECT_EQ(Copy->DragMode(), Vcl::dmAutomatic);
    EXPECT_FALSE(Copy->Enabled());
    EXPECT_FALSE(Copy->ParentShowHint());
    EXPECT_TRUE(Copy->ShowHint());
    EXPECT_FALSE(Copy->Visible());
}

TEST_F(FormText, ACursorOutsideItsRangeIsClampedWhenRead)
{
    // 40000 and -40000 lie outside the signed 16-bit range, -32768 to 32767. Reading must bring
    // each to the nearer limit; cutting it down to 16 bits would turn 40000 into -25536.
    std::unique_ptr<Rtl::TComponent> Read(Rtl::ReadComponentText(
        "object F: TForm\n object A: TSwatch\n DragCursor = 40000\n end\n"
        " object B: TSwatch\n DragCursor = -40000\n end\nend\n",
        nullptr));
    auto* A = dynamic_cast<TSwatch*>(Read->FindComponent("A"));
    auto* B = dynamic_cast<TSwatch*>(Read->FindComponent("B"));
    // Both pointers are checked before use, since a failed lookup or cast gives null.
    ASSERT_TRUE(A && B);
    EXPECT_EQ(A->DragCursor(), 32767);
    EXPECT_EQ(B->DragCursor(), -32768);
}

TEST_F(FormText, AControlNestedInOneThatHoldsNoControlsIsAReadError)
{
    // The syntax is sound; the fault is that a swatch cannot be the parent of B. The reader must
    // raise instead of dropping B or moving it to the form.
    EXPECT_THROW(Rtl::ReadComponentText("object F: TForm\n"
                                        "  object A: TSwatch\n"
                                        "    object B: TSwatch\n"
                                        "    end\n"
                                        "  end\n"
                                        "end\n",
                                        nullptr),
                 Rtl::EReadError);
}

TEST_F(FormText, ControlsOwnedElsewhereAreNotWrittenIntoTheForm)
{
    std::unique_ptr<Vcl::TForm> Form(Rtl::New<Vcl::TForm>(nullptr));
    // Has no owner, only a parent. It is declared after the form and so destroyed first, while its
    // parent still exists.
    std::unique_ptr<TSwatch> Stranger(Rtl::New<TSwatch>(nullptr));
    Stranger->SetName("Stranger");
    Stranger->SetParent(Form.get());
    // The form shows the control but does not own it, so the writer must pass it over.
    EXPECT_EQ(Rtl::WriteComponentText(*Form).find("Stranger"), std::string::npos);
}

} // namespace
