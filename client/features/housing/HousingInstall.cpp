/*
 * Connects the housing feature to the rest of the client at start-up. InstallHousing queues the
 * set-up of the house managers, registers the script functions, and places packet handlers and
 * callbacks in the tables other parts of the client call through. Those callers thus need no
 * direct knowledge of the housing classes. Most callbacks fetch their manager only when they run,
 * so installing them does not depend on the queued set-up having been done.
 */
#include "client/features/housing/HousingInstall.h"

#include "client/app/QdClientWorldServices.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/housing/HomeBoxAnswers.h"
#include "client/features/housing/HomeItemInfo.h"
#include "client/features/housing/HomeSideJobs.h"
#include "client/features/housing/MapTownRows.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/lwHomeRenew.h"
#include "client/features/housing/MyhomeChatWindows.h"
#include "client/features/housing/lwMyHomeUI.h"
#include "client/features/item_processing/plus_upgrade/ServiceBenefit.h"
#include "client/net/HandlerNumbers.h"
#include "client/net/IPacketFallback.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/world/HomeTownServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHouse.h"

namespace {

// Adapts the free-standing lwMyHomeUI::ProcessPacket to the interface the dispatcher's fallback
// slots take. The result is passed on unchanged, so a refused packet is still reported as refused.
class HomeTownBoardFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override {
    return lwMyHomeUI::ProcessPacket(usType, kPacket);
  }
};

// The same kind of adapter for QdHomeRenew, which is looked up anew for each packet.
class HomeRenewFallback : public IPacketFallback {
 public:
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket) override {
    return QdHomeRenew::Instance().ProcessPacket(usType, kPacket);
  }
};

}  // namespace

void InstallHousing() {
  // After the definition tables, which name the home towns: the house list,
  // then the house windows' name-board defaults.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::UI_EXTRAS, [] {
    QdHomeListMgr::Instance().Init();
    QdHomeRenew::Instance().Init();
    return true;
  });
  AddScriptRegistration(&lwMyHomeUI::Register);
  AddScriptRegistration(&lwHomeRenew::Register);
  // These objects are static because only their addresses are handed out below; as plain locals
  // they would be gone when this function returns, leaving dangling pointers.
  static HomeTownBoardFallback kTownBoard;
  static HomeRenewFallback kRenew;
  static HomeBoxAnswers kBoxAnswers;
  FeaturePorts().housing = &kBoxAnswers;
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::HomeTownBoard, &kTownBoard);
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::HomeRenew, &kRenew);
  ChatSeams& kChat = ChatSeams::Get();
  kChat.houseChatRoom = [] { return QdHomeRenew::Instance().GetChatFontColor(); };
  kChat.houseChatLine = [](const SChatLog& kLine) { MyhomeChatWindows::AddMyhomeChatLine(kLine, false); };
  HomeServices::Get().itemInfoBytes = &ReadItemInfoBytes;
  // The house's servant lowers service prices only inside a house.
  ServiceBenefit::SetRate([](uint32_t uKind, int32_t iLevel) {
    const QdWorld* pkWorld = QdWorld::GetWorld();
    const bool bInside = pkWorld != nullptr && pkWorld->IsGroundAttr(static_cast<int32_t>(kHouseInteriorGround));
    // Outside a house, or while there is no world, the rate is 0.0 and the side job value is not
    // asked for.
    return bInside ? HomeSideJobs::GetSideJobValue(uKind, iLevel) : 0.0;
  });
  // A house's side jobs are read again once its interior holds its unit.
  QdClientWorldServices::InstallHouseUIRefresh(&HomeSideJobs::RequestHomeSideJobInfo);
  HomeServices::Get().drawTextBoards = [](NiDX9Renderer* pkRenderer) {
    QdHomeRenew::Instance().DrawBoardTextures(pkRenderer);
  };
  HomeTownServices& kTowns = HomeTownServices::Get();
  kTowns.homeTownCount = [] { return QdHomeListMgr::Instance().GetTownCount(); };
  kTowns.homeTownNoAt = [](int32_t iIndex) { return QdHomeListMgr::Instance().GetTownNoAt(iIndex); };
  kTowns.townMap = [](int32_t iTown, int32_t& iMapNo) {
    // The service passes the town as 32 bits while the map rows are searched with 16, so the
    // number has to fit an int16_t.
    return MapTownRows::FindTownMap(static_cast<int16_t>(iTown), iMapNo);
  };
  kTowns.moveChosenFurniture = [](QdIWorldObject& kObject) {
    // The services pass a general world object; one that is not a QdHouse is ignored.
    if (auto* pkHouse = dynamic_cast<QdHouse*>(&kObject)) {
      // Edit mode is switched on before the picked piece starts to move.
      pkHouse->SetEditMode(true);
      pkHouse->StartMovingPicked();
    }
  };
  kTowns.removeChosenFurniture = [](QdIWorldObject& kObject) {
    // Removing works on the picked piece directly and, unlike moving, does not switch edit mode
    // on.
    if (auto* pkHouse = dynamic_cast<QdHouse*>(&kObject)) pkHouse->RemovePicked();
  };
}
