// Placeholder until the scheme assembly lands.
#include "window/FrameRegistry.h"
#include "window/Unit1.h"

QPointer<TS__> StartFrame;
QPointer<TE> EndFrame;
QPointer<TFragmentFrame> UpperFrames[10];
QPointer<TFragmentFrame> LowerFrames[10];

void TForm1::AssembleScheme() { }
void TForm1::ReleaseScheme() { }
void TForm1::BuildScheme() { }
void TForm1::SpeedButton5Click() { }
