#pragma once

// What the scheme is to assistive technology: every vertex a graphic named
// by its kind and caption («Условная вершина X1»), every line named by what
// it leaves and enters («Линия 4: из «X1» в «Y2»»), a line the student ticks
// a check box with the toggle action, checked while ticked, and a state
// label a check box «Метка состояния», once uncovered with what it shows
// («Метка состояния a3»).
// Names are worked out when asked, from the flow graph of the frames on
// display. Installs the generic widgets' interfaces too; once.
void InstallWindowAccessibility();
