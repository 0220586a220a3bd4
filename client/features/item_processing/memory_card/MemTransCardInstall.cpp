/*
 * Connects QdMemTransCard to the user interface, the script state, the packet dispatch and the
 * chat. Using a card runs in two steps: AskUse stores the card's position and opens a yes/no box,
 * and UseCard later sends the request with that stored position. The port is a static object, so
 * the pointer handed to FeaturePorts stays valid after the install returns.
 */
#include "client/features/item_processing/memory_card/MemTransCardInstall.h"

#include <string>

#include "base/text/GUID.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/item_processing/memory_card/QdMemTransCard.h"
#include "client/features/item_processing/memory_card/lwMemTransCard.h"
#include "client/net/DispatchText.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIMemTransCardPort.h"
#include "client/uiscript/UIFeaturePorts.h"

namespace {

constexpr int32_t kAskText = 790335;
constexpr int32_t kAskBoxType = 31;

class MemTransCardPort : public IUIMemTransCardPort {
 public:
  bool AskUse(const SItemPos& kCard) override {
    QdMemTransCard& kCards = QdMemTransCard::Instance();
    // Set before the checks, so the position is kept even when no question is asked.
    kCards.SetCardPos(kCard);
    Kt::GUID kPlayer;
    std::wstring kName;
    if (!QdPilotMan::Get().GetPlayerPilotGuid(kPlayer) || !kCards.GetMemorizedPlaceName(kName)) return false;
    std::wstring kText;
    // If the name cannot be formatted in, the bare text is shown instead.
    if (!FormatText(kText, kAskText, kName.c_str())) kText = TTW(kAskText);
    ShowYesNoMsgBox(kText, kPlayer, kAskBoxType, 0, false);
    return true;
  }
  void UseCard() override { QdMemTransCard::Instance().UseCard(); }
};

}  // namespace

void InstallMemTransCard() {
  static MemTransCardPort s_kPort;
  AddScriptRegistration(&lwMemTransCard::RegisterWrapper);
  FeaturePorts().memTransCard = &s_kPort;
  Ports().Install(EPacketReceiver::MemTransCard, [](uint16_t usType, Kt::Stream& kPacket) {
    QdMemTransCard::Instance().RecvResult(usType, kPacket);
  });
  ChatSeams::Get().memorizePlace = [] { QdMemTransCard::Instance().SendRegMemPortalReq(); };
}
