// A chosen national-annex set that was not used: its file cannot be read (missing, a folder,
// a FIFO), is damaged or its header's number is negative, so the activation left the
// built-in recommended values in the record while the set's name stays the active one; or
// there is no set of its name, or the position's input file names none, so that
// "Deutschland" was activated in its place. The activation notes every outcome here; a set
// not used is told once on standard error and, outside the refresh, in a message box, and the
// writers of the list say it in its head and beside the final result.
#pragma once
#include <cstdio>

struct NAD_Read_Failure_Texts;

// The outcome of one activation: the chosen name, the set's path and why it was not used
// (null, or empty texts: it was used). A reason
// other than the last activation's is told; the same one again (a refresh activates its set
// twice, the selection sheet's Cancel once more) is not.
void Note_NAD_Activation(const char *name, const char *path, const NAD_Read_Failure_Texts *why);

// A set named (by the position's input file or a caller) that is not among the available
// sets, so that the activation took the set instead in its place: noted for the list before
// what the activation of instead noted, and told once on standard error. The box is the
// selection's warning sheet (outside the refresh). Called after Note_NAD_Activation.
void Note_Missing_NAD(const char *requested, const char *instead);

// A position's input file that names no set (its section lost, an empty name, a name
// without its «»), so that instead was activated: noted for the list before what that
// activation noted, told once on standard error and, outside the refresh, in a box. The
// reason in English and German. Called after Note_NAD_Activation.
void Note_Unnamed_NAD(const char *english, const char *german, const char *instead);

// The list's note with its mark-up (which set, which file, why, which values instead), or
// null while the active set is the one in use.
const char *Get_NAD_Fallback_Note(void);
// The note as a red warning line of the list; nothing while the active set is in use.
void Write_NAD_Fallback_Note(FILE *list);

// Test support: nothing noted, nothing told (called by Reset_NAD_State).
void Reset_NAD_Fallback(void);
