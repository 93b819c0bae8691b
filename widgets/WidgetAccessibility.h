#pragma once

class QLabel;
class QWidget;

// What the window's generic widgets are to assistive technology: a digit box
// is static text named by its role in the layout with its digit as value; a
// panel leaves out the white layer of each shadow caption, so that a
// caption is read once. Installed once; later calls do nothing.
void InstallWidgetAccessibility();

// Marks the white layer of a two-layer shadow caption, which its panel then
// hides from assistive technology.
void MarkShadowLayer(QLabel* white);
bool IsShadowLayer(const QWidget* widget);
