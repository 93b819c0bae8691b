#include "fragments/End__.h"

#include "catalogue/Catalogue.h"
#include "controls/PaintLink.h"
#include "fragments/Frame.h"

TE::TE(QWidget* owner)
    : TFrame(owner, EndLayout())
    , PaintLink1(Link(1))
{
}

void TE::PaintLink1Click()
{
    if (IsMarkingLocked())
        return;
    EndLinkMarks += ToggleTick(PaintLink1);
}

void TE::LinkClicked(int, int) { PaintLink1Click(); }
