/*
 * Supplies the table that turns the party balloon into an expedition balloon: images, layout
 * numbers, a log name and three functions.
 */
#include "client/ui/QdExpeditionBalloon.h"

#include "client/ui/QdOverlayServices.h"
#include "rules/units/CUnit.h"

// Entries are matched by position, so their order must follow the fields of Kind.
const QdPartyBalloon::Kind QdExpeditionBalloon::EXPEDITION = {
    "../Data/6_UI/expedition/epTitlebg.dds",
    "../Data/6_UI/expedition/epTitleImg.tga",
    26,
    17,
    42,
    30,
    67,
    24,
    "QdExpeditionBalloon::SetNewTitle",
    [](const CUnit& kPlayer) -> const Kt::GUID& { return kPlayer.GetExpeditionGuid(); },
    [](const Kt::GUID& kGroup, SListedGroup& kOut) { return OverlayServices().FindListedExpedition(kGroup, kOut); },
    [](const Kt::GUID& kGroup) { OverlayServices().RequestJoinExpedition(kGroup); }};
