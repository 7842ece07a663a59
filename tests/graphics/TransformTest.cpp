/*
 * Checks when a transform announces a change and what Assign carries over. The fixture counts the
 * notices of one transform and remembers their sender, so a test can tell a real change from a
 * repeated value.
 */
#include "platform/graphics/ZVPathData.h"
#include "platform/graphics/ZVTransform.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

class TransformChanges : public testing::Test {
protected:
    TransformChanges()
    {
        Transform.OnChange = [this](Rtl::TObject* Sender) {
            ++Notices;
            LastSender = Sender;
        };
    }

    Gfx::TZVTransform Transform;
    int Notices = 0;
    Rtl::TObject* LastSender = nullptr;
};

TEST_F(TransformChanges, StartsAsTheIdentity)
{
    EXPECT_TRUE(Gfx::IsIdentityMatrix(Transform.Matrix()));
}

TEST_F(TransformChanges, SetMatrixAnnouncesOnlyADifference)
{
    // A new transform already holds the identity, so setting it again is no change.
    Transform.SetMatrix(Gfx::ZVIdentityMatrix());
    EXPECT_EQ(Notices, 0);
    const Gfx::TMatrix Turn = Gfx::CreateRotationZVMatrix({5, 5}, 1);
    Transform.SetMatrix(Turn);
    EXPECT_EQ(Notices, 1);
    EXPECT_EQ(LastSender, &Transform);
    EXPECT_EQ(Transform.Matrix(), Turn);
    Transform.SetMatrix(Turn);
    EXPECT_EQ(Notices, 1);
}

// The matrix is copied, but the handlers stay with the object they were set on.
TEST_F(TransformChanges, AssignCopiesTheMatrixAndKeepsTheHandlers)
{
    Gfx::TZVTransform Source;
    int SourceNotices = 0;
    Source.OnChange = [&](Rtl::TObject*) { ++SourceNotices; };
    Source.OnGetShapeRect = [](Rtl::TObject*, Gfx::TRectF& Rect) { Rect = {1, 2, 3, 4}; };
    Source.SetMatrix(Gfx::CreateScaleZVMatrix(2, 3));
    Transform.OnGetShapeRect = [](Rtl::TObject*, Gfx::TRectF& Rect) { Rect = {0, 0, 9, 9}; };

    Transform.Assign(Source);
    EXPECT_EQ(Transform.Matrix(), Source.Matrix());
    EXPECT_EQ(Notices, 1);
    // The second notice shows that the target's own handler survived Assign. The source's count
    // stays at 1, from its own SetMatrix above.
    Transform.SetMatrix(Gfx::ZVIdentityMatrix());
    EXPECT_EQ(Notices, 2);
    EXPECT_EQ(SourceNotices, 1);
    Gfx::TRectF Asked;
    // Called directly to see whose handler is installed: the source's would answer 1, 2, 3, 4.
    Transform.OnGetShapeRect(&Transform, Asked);
    EXPECT_EQ(Asked, (Gfx::TRectF{0, 0, 9, 9}));
}

// The refusal must come before anything changes, hence no notice.
TEST_F(TransformChanges, AssignOfAnotherClassRaises)
{
    Gfx::TZVPathData Path;
    EXPECT_THROW(Transform.Assign(Path), Rtl::EConvertError);
    EXPECT_EQ(Notices, 0);
}

} // namespace
