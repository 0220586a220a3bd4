#include "client/app/QdClientOverlayServices.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "rules/player/QdPlayer.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

constexpr int32_t kVisitShopBox = 65;
// The common box's "yes" and "no" texts.
constexpr int32_t kYesText = 96;
constexpr int32_t kNoText = 97;

}  // namespace

IActor* QdClientOverlayServices::FindActor(const Kt::GUID& kGuid) {
  return dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(kGuid));
}

CUnit* QdClientOverlayServices::PlayerUnit() { return QdPilotMan::Get().GetPlayerUnit(); }

IActor* QdClientOverlayServices::PlayerActor() { return dynamic_cast<QdActor*>(QdPilotMan::Get().GetPlayerActor()); }

bool QdClientOverlayServices::PlayerRunsShop() {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(PlayerUnit());
  return pkPlayer != nullptr && pkPlayer->GetVendorState() != 0;
}

void QdClientOverlayServices::ShowMessageBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

// The box carries no packet: its yes answer checks the party again and
// builds the request for the box's owner.
void QdClientOverlayServices::AskVisitShop(const std::wstring& kQuestion, const Kt::GUID& kOwner) {
  XUI::CXUI_MsgBox* pkBox =
      CallOkCancelBox(kQuestion, kYesText, kNoText, nullptr, true, kVisitShopBox, nullptr, true);
  if (pkBox != nullptr) pkBox->Record().owner = kOwner;
}
