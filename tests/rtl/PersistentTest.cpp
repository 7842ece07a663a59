/*
 * Checks that Assign throws EConvertError for a class that adds no copying of its own.
 */
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/System.h"

#include <gtest/gtest.h>

namespace {

class TPlain : public Rtl::TPersistent {};

TEST(Persistent, AssignOfAnUnrelatedClassIsAConvertError)
{
    TPlain A, B;
    EXPECT_THROW(A.Assign(B), Rtl::EConvertError);
}

} // namespace
