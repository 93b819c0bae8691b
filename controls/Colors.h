#pragma once

#include <QColor>

// Colours named by the layouts. The system colours are fixed to the classic
// desktop values so that the program looks the same on every machine.
namespace Colors {
inline const QColor clBtnFace { 240, 240, 240 };
inline const QColor clWindow { 255, 255, 255 };
inline const QColor clWindowText { 0, 0, 0 };
inline const QColor clBackground { 0, 0, 0 };
inline const QColor clBlack { 0, 0, 0 };
inline const QColor clWhite { 255, 255, 255 };
inline const QColor clSilver { 192, 192, 192 };
inline const QColor clGray { 128, 128, 128 };
inline const QColor clBlue { 0, 0, 255 };
inline const QColor clRed { 255, 0, 0 };
inline const QColor clGreen { 0, 128, 0 };
}
