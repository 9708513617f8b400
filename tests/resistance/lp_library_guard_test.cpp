#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// lp_solve asks for its optional external BLAS at every new programme; the answer "not there"
// must come without the loader's search of the library path (which would leave its message
// naming the file), while every other library still goes to the loader.
TEST(LpLibraryGuard, ExternalBlasIsAnsweredWithoutTheLoader) {
    dlerror();
    EXPECT_EQ(nullptr, dlopen("libmyBLAS.so", RTLD_LAZY));
    EXPECT_EQ(nullptr, dlerror());

    EXPECT_EQ(nullptr, dlopen("libstahl-no-such-library.so", RTLD_LAZY));
    EXPECT_NE(nullptr, dlerror());
    void *self = dlopen(nullptr, RTLD_NOW);
    ASSERT_NE(nullptr, self);
    dlclose(self);
}

} // namespace
