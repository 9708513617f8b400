// Progress and wait boxes: a small sheet with up to five labelled bars that fill with a blue
// gradient, each with a current text and a count, and the wait box (a message box with the
// busy animation and one changing line). Both are process-wide singletons.
#pragma once

// Head record (title, width, bar count) followed by one record per bar (label, maximum,
// format flag: 1 "%d von maximal %d").
struct Progress_Descriptor {
    char text[100];
    char second_text[100];
    int first;  // head: width in pixels (-1: default); bar: maximum
    int second; // head: number of bars; bar: format flag
};

enum { PROGRESS_BARS = 5 };

void Enable_Progress_Box(void);
void Disable_Progress_Box(void);
void Init_Progress_Descriptor(Progress_Descriptor *descriptor, int n);
void Open_Progress_Box(Progress_Descriptor *descriptor);
int Is_Progress_Box_Open(void);
void Set_Progress_Text(int bar, const char *text);
void Set_Progress_Maximum(int bar, int maximum);
void Step_Progress(int bar);
void Step_Progress_With_Text(int bar, const char *text);
void Set_Progress_Value(int bar, int value);
void Clear_Progress_Bar(int bar);
void Draw_Progress_Box(void);
void Close_Progress_Box(void);
// The box's view area (-1 when closed).
int Get_Progress_Box_Area(void);

void Show_Wait_Box(const char *text);
void Show_Wait_Box_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Update_Wait_Box_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Close_Wait_Box(void);

// Test support: both boxes closed, the switch on, the centre unset.
void Reset_Progress_Boxes(void);
