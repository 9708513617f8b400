// The window presenter: a fixed GTK 3 window showing the renderer's surface, whose mouse and
// keys go into the GUI stand-in's input queue. Installed by an explicit call from the
// program's and the smoke program's main; Init_Grafik_Mode then chooses it (YRD_GUI).
#pragma once

// Makes the window presenter available to Init_Grafik_Mode.
void Install_GTK_Window_Presenter(void);
