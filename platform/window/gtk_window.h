// The window presenter: a fixed GTK 3 window showing the renderer's surface, whose mouse and
// keys go into the GUI stand-in's input queue. The smoke program and the renderer tests link
// it and install it by an explicit call; the program loads it as the shared module
// stahl_ec3_window.so (Window_Module_Presenter) when a window opens. Init_Grafik_Mode then
// chooses it (YRD_GUI).
#pragma once

// Makes the window presenter available to Init_Grafik_Mode.
void Install_GTK_Window_Presenter(void);
