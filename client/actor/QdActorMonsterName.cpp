/*
 * Puts the element mark beside a monster's name and decides in each draw whether it shows.
 * UpdateName sets the mark on the name stack, and DrawNameText acts on a stack that has one.
 */
#include <algorithm>

#include "client/actor/ActorNameRules.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorNameStack.h"
#include "client/actor/QdActorMonster.h"
#include "client/actor/QdActorUtil.h"
#include "rules/units/CUnit.h"
#include "client/script/EtcConfigFlags.h"

bool QdActorMonster::UpdateName(const std::wstring& kName) {
  const bool bResult = QdActor::UpdateName(kName);
  const CUnit* pkUnit = GetUnit();
  // Without a pilot or a unit the result is false, even if the common name was updated.
  if (GetPilot() == nullptr || pkUnit == nullptr) return false;
  const int32_t iLevel = pkUnit->GetAbil(kAbilElementLevel);
  IActorNameStack* pkStack = GetNameStack();
  if (iLevel <= 0 || pkStack == nullptr) return bResult;
  // Levels past the sheet's last cell draw nothing rather than another cell.
  const auto byCell = static_cast<uint8_t>(std::min(iLevel - 1, 255));
  // Level 1 gives cell 0. The cap at 255 keeps level 257 from wrapping round to cell 0 in eight
  // bits.
  pkStack->SetElementMark(byCell, QdActorUtil::GetNameHeight(this) + 2.0f);
  return bResult;
}

void QdActorMonster::DrawNameText(NiRenderer* pkRenderer, NiCamera* pkCamera) {
  QdActor::DrawNameText(pkRenderer, pkCamera);
  IActorNameStack* pkStack = GetNameStack();
  if (pkStack == nullptr || !pkStack->HasElementMark()) return;
  const ActorServices& kServices = ActorServices::Get();
  if (kServices.scriptSwitch && !kServices.scriptSwitch("DrawNameText")) return;
  const SNameSwitches& kSwitches = NameSwitches();
  pkStack->SetElementMarkHidden(!(g_bShowNameNPC && kSwitches.visible && !IsThrown()));
}
