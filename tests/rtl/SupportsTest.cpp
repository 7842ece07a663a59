/*
 * Checks the run-time query that turns a TObject pointer into an interface pointer, or null when
 * the object lacks that interface. TSquare implements IShape and nothing here implements IOther,
 * which gives both answers.
 */
#include "platform/rtl/Supports.h"

#include "platform/rtl/System.h"

#include <gtest/gtest.h>

namespace {

class IShape {
public:
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};

class IOther {
public:
    virtual ~IOther() = default;
};

// TObject and IShape are unrelated bases, so getting from one to the other depends on the object's
// actual class.
class TSquare : public Rtl::TObject, public IShape {
public:
    int Corners() const override { return 4; }
};

TEST(Supports, AnswersTheInterfaceOfAnObjectThatImplementsIt)
{
    TSquare Square;
    Rtl::TObject* Object = &Square;
    IShape* Shape = Rtl::Supports<IShape>(Object);
    ASSERT_NE(Shape, nullptr);
    EXPECT_EQ(Shape->Corners(), 4);
    EXPECT_EQ(Shape, static_cast<IShape*>(&Square));

    // A const object must yield a const interface pointer to the same object.
    const Rtl::TObject* Constant = &Square;
    const IShape* ConstantShape = Rtl::Supports<IShape>(Constant);
    EXPECT_EQ(ConstantShape, Shape);
}

TEST(Supports, AnswersNullForOtherObjectsAndForNull)
{
    Rtl::TObject Plain;
    TSquare Square;
    EXPECT_EQ(Rtl::Supports<IShape>(&Plain), nullptr);
    // The cast hides the static type, so the answer has to come from the object itself.
    EXPECT_EQ(Rtl::Supports<IOther>(static_cast<Rtl::TObject*>(&Square)), nullptr);
    EXPECT_EQ(Rtl::Supports<IShape>(static_cast<Rtl::TObject*>(nullptr)), nullptr);
}

} // namespace
