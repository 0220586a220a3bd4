// The held trigger's question: the player's expedition and the yes/no box.
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientActorServices.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/world/QdTrigger.h"
#include "rules/units/CUnit.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// The common box's "yes" and "no" texts.
constexpr int32_t kHeldTriggerYesText = 96;
constexpr int32_t kHeldTriggerNoText = 97;

}  // namespace

void InstallTriggerActorServices(ActorServices& kServices) {
  kServices.triggerTypeAndID = [](const QdTrigger* pkTrigger, int32_t& iType, std::string& kID) {
    iType = pkTrigger->GetTriggerType();
    kID = pkTrigger->GetID();
  };
  kServices.isInExpedition = [] {
    const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
    return pkPlayer != nullptr && pkPlayer->GetExpeditionGuid().IsNotNull();
  };
  kServices.showYesNoMsgBox = [](int32_t iTextNo, const Kt::GUID& kOwner, int32_t iBoxType) {
    XUI::CXUI_MsgBox* pkBox = ShowCommonMsgYesNoBox(TTW(iTextNo), kHeldTriggerYesText, kHeldTriggerNoText, nullptr,
                                                    true, iBoxType, nullptr, true);
    if (pkBox != nullptr) pkBox->Record().owner = kOwner;
  };
}
