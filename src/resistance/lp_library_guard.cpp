// lp_solve's make_lp asks the dynamic loader, on every call, for an optional external BLAS
// library ("libmyBLAS.so", part of no install of this program): a failing search of the
// library path per solve that costs a hundred times the solve of the joint's small
// programmes. Every program that links this folder wraps dlopen (CMakeLists.txt): that one
// name is answered at once as not there, as the search ends, so lp_solve keeps its own BLAS
// routines, as it did, on every machine; any other name goes to the loader.
#include <cstring>

extern "C" void *__real_dlopen(const char *file, int mode);

extern "C" void *__wrap_dlopen(const char *file, int mode) {
    if (file && std::strcmp(file, "libmyBLAS.so") == 0)
        return nullptr;
    return __real_dlopen(file, mode);
}
