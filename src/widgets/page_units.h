// Number fields of the page layer in engineering units: while a sheet level is open a bound
// double holds the displayed number (stored value times the unit factor) and an int is edited
// through a double proxy; both are written back when the level ends. Limited fields clamp and
// name the limit in a hint. Fields are normal (state 1), read-only (-1) or disabled and grey.
#pragma once

struct Unit_Factor_Entry {
    double *value;
    double factor;
};

struct Int_Proxy_Entry {
    int *value;
    double proxy;
};

int Add_Number_Field(int x, int y, double *value, double factor, int chars, int decimals,
                     const int *state);
int Add_Plain_Number_Field(int x, int y, double *value, int chars, int decimals, const int *state);
int Add_Coloured_Number_Field(int x, int y, double *value, int chars, int decimals, int colour,
                              const int *state);
int Add_Captioned_Number_Field(int x, int y, const char *caption, double *value, int chars,
                               int decimals, const char *unit, const int *state);
int Add_Symbol_Number_Field(int x, int y, const char *symbol, const char *index, double *value,
                            double factor, int chars, int decimals, const char *unit,
                            const int *state);
int Add_Limited_Number_Field(int x, int y, double *value, double factor, int chars, int decimals,
                             double minimum, double maximum, const char *name, const int *state);
int Add_Int_Field(int x, int y, int *value, int chars, const int *state);
int Add_Limited_Int_Field(int x, int y, int *value, int chars, int minimum, int maximum,
                          const int *state);
int Add_State_Check_Box(int x, int y, const char *caption, int *value, int *state);

// The int's value when it is bound to a proxy, else -99999999; setting changes both.
int Get_Registered_Int(const int *p);
void Set_Registered_Int(int *p, int value);

// Level end (level 1 the outermost sheet): the doubles divided back and their entries dropped;
// the ints set to their rounded proxies, their entries dropped when drop_ints is non-zero.
void Commit_Unit_Level(int level, int drop_ints);
int Get_Unit_Factor_Count(void);
int Get_Int_Proxy_Count(void);

// Test support: both registries empty.
void Reset_Page_Units(void);
