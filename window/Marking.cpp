// Placeholder until the marking stage lands.
#include "window/Unit1.h"

void TForm1::RadioButton1Click() { }
void TForm1::RadioButton2Click() { }
void TForm1::SpeedButton8Click() { }
void TForm1::SpeedButton9Click() { }
void TForm1::labxClick(TMyLabel*) { }
