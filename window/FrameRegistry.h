#pragma once

#include <QPointer>

#include "fragments/End__.h"
#include "fragments/Frame.h"
#include "fragments/Start.h"

// The frames of the scheme. Slots of old digits go stale (null) when their
// frames are destroyed; only the four frames on display are ever read.
extern QPointer<TS__> StartFrame;
extern QPointer<TE> EndFrame;
extern QPointer<TFragmentFrame> UpperFrames[10];
extern QPointer<TFragmentFrame> LowerFrames[10];
