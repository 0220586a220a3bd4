// The actors of the pilots, as the window scripts show and hide them.
#include <vector>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/ui/QdOverlayServices.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/QdRenderer.h"
#include "xui/base/CXUI_Wnd.h"
#include "rules/units/CUnit.h"

namespace {

// The unit's own "hidden" mark, kept on this client only.
constexpr uint16_t kHiddenAbil = 1003;

QdActor* PlayerActor() { return dynamic_cast<QdActor*>(QdPilotMan::Get().GetPlayerActor()); }

}  // namespace

void QdClientUIScriptServices::ShowActorUnitType(int32_t iBits, bool bShow, bool bSetAbility) {
  // No bits would match every pilot, the player's own too.
  if (iBits == 0) return;
  QdPilotMan& kPilots = QdPilotMan::Get();
  std::vector<CUnit*> kUnits;
  kPilots.CollectUnits(static_cast<uint32_t>(iBits), kUnits);
  for (CUnit* pkUnit : kUnits) {
    if (bSetAbility) pkUnit->SetAbil(kHiddenAbil, bShow ? 0 : 1, false, false);
    auto* pkActor = dynamic_cast<QdActor*>(kPilots.FindActor(pkUnit->GetID()));
    if (pkActor == nullptr) continue;
    pkActor->SetHide(!bShow);
    pkActor->SetHideShadow(!bShow);
  }
}

void QdClientUIScriptServices::PlayAwakeFullEffect() {
  if (QdActor* pkActor = PlayerActor()) pkActor->AttachAwakeMaxEffect();
}

// The overlays ask the same of the local player's action.
bool QdClientUIScriptServices::IsClassPromotionAction() { return OverlayServices().IsClassPromotionActing(); }

bool QdClientUIScriptServices::DrawPilotActor(const Kt::GUID& kPilot, XUI::CXUI_Wnd* pkWindow) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kPilot);
  const auto* pkActor = pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
  if (pkActor == nullptr || pkWindow == nullptr) return false;
  const POINT3INT kAt = pkWindow->TotalLocation();
  return QdUIModelContainer::Instance().RenderModel(pkActor->GetID(), QdRenderer::Instance(), POINT2(kAt.x, kAt.y));
}

