// Concrete material factor cache.
#include "material/nad_concrete_cache.h"

#include <cstdio>

#include "material/nad_internal.h"
#include "material/nad_record.h"

// Keeps one process-wide copy of the active EN 1992 block's factors, reordered to situation
// indices 0 to 4, and derives the design concrete strength from it. The refreshing calls copy all
// the values anew, while the two single-factor getters read what the last refresh left, so one
// must run before them. Until then, and after a reset, they return 0.
static EC2_Material_Factor_Cache Cache;

// Block index of each cache index.
static const int Situation[5] = {EC2_PERSISTENT, EC2_ACCIDENTAL, EC2_EARTHQUAKE, EC2_FATIGUE,
                                 EC2_ACCIDENTAL};

EC2_Parameters *Cache_EC2_Material_Factors(void) {
    EC2_Parameters *b = Get_EC2_Parameters();
    Cache.variant = b->variant;
    for (int i = 0; i < 5; i++) {
        Cache.gamma_c[i] = b->gamma_c[Situation[i]];
        Cache.gamma_s[i] = b->gamma_s[Situation[i]];
    }
    Cache.gamma_c_sls = b->gamma_c_sls;
    Cache.gamma_s_sls = b->gamma_s_sls;
    Cache.alpha_cc = b->alpha_cc;
    Cache.alpha_lct = b->alpha_lct;
    return b;
}

EC2_Parameters *Refresh_EC2_Factor_Cache(void) {
    return Cache_EC2_Material_Factors();
}

const EC2_Material_Factor_Cache *Get_EC2_Material_Factor_Cache(void) {
    Cache_EC2_Material_Factors();
    return &Cache;
}

double Get_Cached_Gamma_C(int index) {
    return index >= 0 && index < 5 ? Cache.gamma_c[index] : 0.0;
}
double Get_Cached_Gamma_S(int index) {
    return index >= 0 && index < 5 ? Cache.gamma_s[index] : 0.0;
}

double Calc_Design_Concrete_Strength(double f, int index) {
    Cache_EC2_Material_Factors();
    // A zero factor gives 0 instead of a division by zero. With f = 30, alpha_cc = 0.85 and
    // gamma_c = 1.5 the result is 30 x 0.85 / 1.5 = 17.
    if (index < 0 || index >= 5 || Cache.gamma_c[index] == 0.0)
        return 0.0;
    return f * Cache.alpha_cc / Cache.gamma_c[index];
}

void Init_Ductility_Class_Steel(Reinforcing_Steel *record, int ductility_class) {
    if (!record || ductility_class < 0 || ductility_class > 1)
        return;
    Init_Reinforcing_Steel(record, ductility_class);
    snprintf(record->name, sizeof record->name, "%s", ductility_class == 0 ? "B500A" : "B500B");
}

void _Reset_EC2_Factor_Cache(void) {
    Cache = EC2_Material_Factor_Cache{};
}
