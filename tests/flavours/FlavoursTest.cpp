// Both flavours in one program: the same gauge gives the same pixels.

#include "FlavourPictures.h"

#include "tests/support/PixelComparison.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Flavours, TheSameGaugeAtTheSameQualityGivesTheSamePixels)
{
    for (int32_t Quality : {1, 2, 3}) {
        SCOPED_TRACE(Quality);
        const auto Vcl = FlavourTest::PaintVclGauge(Quality);
        const auto Fmx = FlavourTest::PaintFmxGauge(Quality);
        EXPECT_EQ(ZV::Dravik::Testing::ShareWithin(*Fmx, *Vcl, 1), 1.0)
            << "see " << ZV::Dravik::Testing::WriteComparison(*Fmx, *Vcl, 1, "flavours-q" + std::to_string(Quality));
    }
}

} // namespace
