// What the pilots tell the program about units: a death (the local
// player's closes the windows a dead player may not use; his revive is the
// window scripts' revive for money), the player's hit points (the
// low-health warning) and a change of
// the costume display flags (the equipment-hide options refresh the actor);
// the player's last announced action, kept on his unit, the kind of the
// content mode running now and the skill-set table of the game tables.
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientEquipHideTarget.h"
#include "client/app/QdOption.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIHudGlobals.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// A skill-set row: set number, slot count, open condition type and value
// (one byte each), then the set's icon.
bool SkillSetRows(std::vector<SSkillSetRow>& kRows) {
  const auto& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<27>();
  for (const auto& [kKey, kRow] : kTable) kRows.push_back({kKey.key, kRow.m0[2], kRow.m0[3]});
  return true;
}

}  // namespace

void InstallPlayerActorServices(ActorServices& kServices) {
  kServices.unitDied = [](const Kt::GUID&, bool bLocalPlayer) {
    if (bLocalPlayer) CallScript("PilotDieCloseUI");
  };
  kServices.revivePlayer = [](int32_t iKind) { return UIScriptServices().ReviveForMoney(iKind); };
  kServices.lowHealthWarning = [](int32_t iOld, int32_t iNew) { UIHudGlobals::OnPlayerHPChanged(iOld, iNew); };
  kServices.costumeFlagsChanged = [](QdActor* pkActor, uint32_t uiOld, uint32_t uiNew) {
    if (pkActor == nullptr) return;
    QdClientEquipHideTarget kTarget(*pkActor);
    QdOption::ApplyEquipHideChange(&kTarget, uiOld, uiNew);
  };
  // The action notification stores the action and the direction byte's two
  // halves on the player (a half that comes as 0 keeps the one before).
  kServices.lastAnnouncedAction = [](const CUnit& kUnit, int32_t& iActionNo, uint8_t& byDirection) {
    const auto* pkPlayer = dynamic_cast<const QdPlayer*>(&kUnit);
    if (pkPlayer == nullptr) return false;
    iActionNo = pkPlayer->GetMoveState();
    byDirection = static_cast<uint8_t>(((pkPlayer->GetMoveMode2() & 0x0F) << 4) | (pkPlayer->GetMoveMode1() & 0x0F));
    return true;
  };
  kServices.contentStatus = [] { return g_pkContents != nullptr ? g_pkContents->GetStatus() : 0; };
  kServices.skillSetTable = &SkillSetRows;
}
