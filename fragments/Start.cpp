/*
 * Builds the start frame by handing StartLayout() to TFrame's constructor.
 */
#include "fragments/Start.h"

#include "catalogue/Catalogue.h"

TS__::TS__(QWidget* owner)
    : TFrame(owner, StartLayout())
{
}
