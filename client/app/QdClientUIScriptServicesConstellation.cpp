/*
 * Passes a dungeon party record and its channel to the installed function, which puts them in the
 * list control. Until one is installed the call does nothing.
 */
#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

QdClientUIScriptServices::ConstellationPartyItem g_fnConstellationPartyItem = nullptr;

}  // namespace

void QdClientUIScriptServices::AddConstellationPartyItem(XUI::CXUI_List* pkList, uint16_t usChannel,
                                                         const SDungeonPartyInfo& kRecord) {
  if (g_fnConstellationPartyItem != nullptr) g_fnConstellationPartyItem(pkList, usChannel, kRecord);
}

// A later install replaces the earlier function; a null one turns the call back into a no-op.
void QdClientUIScriptServices::InstallConstellationPartyItem(ConstellationPartyItem fnAdd) {
  g_fnConstellationPartyItem = fnAdd;
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallConstellationPartyItem,
             [] { return g_fnConstellationPartyItem != nullptr; });
