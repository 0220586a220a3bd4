#include "client/ui/QdVendorBalloon.h"

#include "client/actor/IActor.h"
#include "client/app/QdInput.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdOverlayServices.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/text/StyleMarkup.h"

namespace {

const Kt::GUID& NoGroup(const CUnit&) {
  static const Kt::GUID s_kNull;
  return s_kNull;
}

}  // namespace

const QdPartyBalloon::Kind QdVendorBalloon::SHOP = {
    "../Data/6_UI/shop/shnoTitlebg.dds",
    "../Data/6_UI/shop/shnoTitleImg.tga",
    26,
    12,
    35,
    33,
    67,
    20,
    "QdVendorBalloon::SetNewTitle",
    &NoGroup,
    [](const Kt::GUID&, SListedGroup&) { return false; },
    [](const Kt::GUID&) {}};

bool QdVendorBalloon::ProcessInput(const QdInput& kInput) {
  if (GetTitle().empty() || kInput.GetUKey() != CLICK_KEY) return false;
  const POINT3INT& kMouse = XUI::Globals().mousePos;
  const win32::RECT& kRect = GetScreenRect();
  if (kMouse.x < kRect.left || kMouse.x >= kRect.right || kMouse.y < kRect.top || kMouse.y >= kRect.bottom)
    return false;
  QdOverlayServices& kServices = OverlayServices();
  const CUnit* pkPlayer = kServices.PlayerUnit();
  if (pkPlayer == nullptr) return false;
  if (pkPlayer->GetPartyGuid().IsNotNull()) {
    kServices.ShowMessageBox(799444);
    return false;
  }
  if (GetOwner() == pkPlayer->GetID() || kServices.PlayerRunsShop()) return false;
  IActor* pkActor = GetActor();
  if (pkActor == nullptr || !pkActor->HasPilot()) return false;
  kServices.AskVisitShop(FormatTTW(799443, 0, XUI::EscapeMarkup(pkActor->GetUnitName())), GetOwner());
  return true;
}
