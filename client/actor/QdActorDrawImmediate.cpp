#include "client/actor/IEnergyGauge.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiNode.h"
#include "rules/units/CUnit.h"

void QdActor::AssertModelRoot(const char* pcFunction) const {
  if (GetActorManager() == nullptr) client::AssertLine(pcFunction, __LINE__, "GetActorManager()");
  if (GetNIFRoot() == nullptr) client::AssertLine(pcFunction, __LINE__, "GetActorManager()->GetNIFRoot()");
}

void QdActor::UpdateHPGaugeBarPosition(NiCamera* pkCamera) {
  if (m_pkHPGaugeBar == nullptr) return;
  AssertModelRoot("QdActor::UpdateHPGaugeBarPosition");
  NiNode* pkNameNode = GetNameRootNode();
  if (pkNameNode == nullptr) return;
  NiPoint3 kAt = pkNameNode->GetWorldTranslate();
  // With a name line the gauge sits 30 % of the way from the line to the node.
  NiPoint3 kLine;
  if (m_spNameStack && m_spNameStack->GetNameLinePosition(kLine)) kAt = kLine + (kAt - kLine) * 0.3f;
  m_pkHPGaugeBar->UpdatePosition(kAt, pkCamera);
}

void QdActor::DrawImmediate(NiRenderer* pkRenderer, NiCamera* pkCamera, int32_t /*iPass*/) {
  UpdateHPGaugeBarPosition(pkCamera);
  // Only a gauge and a stealthy actor care whether the player sees an enemy.
  bool bEnemy = false;
  if (m_pkHPGaugeBar != nullptr || m_bHalfAlpha) {
    const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
    const IActionActor* pkPlayer = pkRegistry != nullptr ? pkRegistry->GetPlayerActor() : nullptr;
    bEnemy = pkPlayer != nullptr && pkPlayer != this && IsEnemy(pkPlayer);
  }
  if (bEnemy && m_pkHPGaugeBar != nullptr) m_pkHPGaugeBar->SetDrawAllowed(false);
  if (m_iUpdateLevel > 2 || m_bHide || (bEnemy && m_bHalfAlpha)) return;
  if (const CUnit* pkUnit = GetUnit(); pkUnit != nullptr && (pkUnit->GetAbil(1002) != 0 || pkUnit->GetAbil(1003) != 0))
    return;
  if (m_pkHPGaugeBar != nullptr) m_pkHPGaugeBar->SetDrawAllowed(true);
  // A title the script hid keeps the visibility the last frame left.
  if (!m_bHideNameTitle) DrawNameText(pkRenderer, pkCamera);
  DrawHeadBuffIconList(pkRenderer, pkCamera);
}
