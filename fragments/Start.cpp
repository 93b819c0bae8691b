/*
 * Builds the start frame by passing StartLayout() to TFrame's constructor.
 */
#include "fragments/Start.h"

#include "fragments/Catalogue.h"

TS__::TS__(QWidget* owner)
    : TFrame(owner, StartLayout())
{
}
