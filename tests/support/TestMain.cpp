// The main function of every test program.

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {

// Cairo and the font matcher keep their font caches for the life of the process, which the
// leak checker would report; freeing them once every test has run keeps its report about
// our own memory.
class TFontCacheRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TFontCacheRelease);
    return RUN_ALL_TESTS();
}
