// Picture information: the name, sizes and resolution of a picture file that a graphic
// block is to show. The environment's picture-information tool answers in a small text file
// (marker line "OLI_GRAPHIC_Picture_Info"); this module writes and reads that file and runs
// the tool.
#pragma once

// What the tool reports about one picture.
struct Oli_Picture_Info {
    char name[21];    // at most 20 characters; "???" by default
    int pixel_width;  // pixels
    int pixel_height; // pixels
    int resolution;   // dots per inch; 300 by default
    double width;     // printed size, as the tool reports it
    double height;
};

// Defaults: "???", 0, 0, 300, 0, 0.
void Set_Oli_Picture_Info_Defaults(Oli_Picture_Info *info);

// The answer file; 0 on success, non-zero on failure.
int Write_Picture_Info_File(const char *path, const Oli_Picture_Info *info);
int Read_Picture_Info_File(const char *path, Oli_Picture_Info *info);

// Runs the tool on a picture; 0 when it answered, else non-zero with the defaults in info.
int Get_Picture_Info(const char *picture_path, Oli_Picture_Info *info);
