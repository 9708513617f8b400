// Small building blocks of the program's sheets and pages: the value checks that number
// fields run after an edit (passed as the field's change callback; each corrects the edited
// double in place and ignores the int argument and a null pointer), and the action button.
#pragma once

// A value below 0 becomes 0.
void Clamp_Non_Negative(int value, double *number);
// A value below 1 becomes 1.
void Clamp_At_Least_One(int value, double *number);
// A value below 0 becomes 0, above 1 becomes 1.
void Clamp_To_Unit_Range(int value, double *number);
// A negative value becomes its absolute value.
void Take_Absolute_Value(int value, double *number);
// Holds a value to minimum ... maximum, the range the reader of its file takes: below it (and
// a typed "nan") becomes minimum, above it (and "inf") maximum.
void Hold_In_Range(double *number, double minimum, double maximum);
// The same for a value the user typed, which is told when it was held: a hint box titled with
// the field's name names the limit ("<name> darf den Wert <limit> <unit> nicht
// überschreiten.", the limit with decimals places as Readable_Number writes it; unit may be
// null). refused: the text the field's edit refused as no number ("1,5", an emptied field,
// "nan"; null when it took its text, as Number_Field_Edit hands it), told in the same box with
// the value the field keeps. 1 when the user was told.
int Hold_Typed_Value(double *number, double minimum, double maximum, const char *name,
                     const char *unit, int decimals, const char *refused);
// The hint of a value held to its limit: the maximum's words when above is non-zero, else the
// minimum's.
void Report_Field_Limit(const char *name, const char *unit, double limit, int decimals, int above);
// A number as people read it: with decimals places, or with as many more as it needs (up to
// six) where those would round it ("12.5" at 0), and the digits before the point grouped in
// threes by a blank from five digits on ("10 000.0", "-1 000 000 000"). text holds size bytes.
void Readable_Number(char *text, int size, double value, int decimals);
// The format "%<width>.<decimals>f" of a number field, widened to the characters the value
// needs: a field draws no more characters than its format gives 0, so that a longer value
// would be shown cut ("1000" for 10000). A field with room for only so many characters (room;
// 0 without a limit) shows a longer value with fewer decimals, and one still longer by its
// leading digits with an exponent ("1e+09"), so that what it shows reads as the value. format
// holds size bytes.
void Whole_Value_Format(char *format, int size, int width, int decimals, double value, int room);
// The number fields bound to number take the format Whole_Value_Format gives for the value
// they hold now. A field's value check calls it: the format chosen when the page was built
// fits the value before the edit, and the field shows the value the edit left whole at once.
void Fit_Number_Field_To_Value(const double *number, int width, int decimals, int room);

// A small action button on a page: the picture "act_but.bmp" left of (x, y) with a clickable
// region over it; with a label the region gets it as tooltip, and with label_as_tooltip 0
// the label is also drawn at (x, y) and the region reaches over it. Pages are rebuilt after
// every event: a click shows as *flag = 1 in the build after it.
void Add_Action_Button(int area, int x, int y, int *flag, const char *label, int label_as_tooltip);
// Test support: no click pending and no button known, as at program start.
void Reset_Action_Buttons(void);
