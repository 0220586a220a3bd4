/*
 * Connects the one QdGemStore instance to the two places that drive it: arriving packets and
 * window scripts. Packets reach it through small receiver functions, script calls through a port
 * object that forwards each call and keeps no state of its own. InstallGemStore registers both,
 * and until it has run neither lists nor script calls get to the store.
 */
#include "client/features/gemstore/GemStoreInstall.h"

#include "client/app/IGemStoreScriptPort.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/gemstore/QdGemStore.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/EPacketReceiver.h"
#include "client/uiscript/QdUIScriptServices.h"

namespace {

// TurnGemStorePage converts between the two enums by number. These checks cover Clicked and
// JumpNext; the other values must be kept equal in both enums by hand.
static_assert(static_cast<int>(UIGemStorePage::Clicked) == static_cast<int>(QdGemStore::EPageTurn::Clicked) &&
              static_cast<int>(UIGemStorePage::JumpNext) == static_cast<int>(QdGemStore::EPageTurn::JumpNext));

QdGemStore& Store() { return QdGemStore::Instance(); }

class GemStoreScriptPort : public IGemStoreScriptPort {
 public:
  void SetGemStoreNpc(const Kt::GUID& kNpc, bool bClassFilter) override { Store().SetNpc(kNpc, bClassFilter); }
  int32_t GemStoreType() override { return Store().GetStoreType(); }
  void SetGemStoreType(int32_t iType) override { Store().SetStoreType(iType); }
  void ClearGemStore() override { Store().Clear(); }
  bool SendGemTrade(bool bTree) override {
    return bTree ? Store().RequestTreeTrade() : Store().RequestSelectedTrade();
  }
  int32_t GemStoreTitleMenu() override { return Store().GetTitleMenu(); }
  void SelectGemStoreEntry(int32_t iItemNo, int32_t iSlot) override { Store().SelectEntry(iItemNo, iSlot); }
  void DeselectGemStoreEntry() override { Store().DeselectEntry(); }
  void DrawGemStoreIconImage(XUI::CXUI_Wnd* pkIcon) override { QdGemStore::DrawIconImage(pkIcon); }
  void DrawGemStoreIconTooltip(XUI::CXUI_Wnd* pkIcon) override { QdGemStore::DrawIconTooltip(pkIcon); }
  bool IsGemStoreItemTree(int32_t iItemNo, int32_t iOrderIndex) override {
    return Store().IsItemTree(iItemNo, iOrderIndex);
  }
  void ItemTreeClear() override { QdGemStore::ClearItemTree(); }
  void SetGemStoreItemTree(int32_t iItemNo, int32_t iOrderIndex) override { Store().SetItemTree(iItemNo, iOrderIndex); }
  bool DefGemStoreHasMenu(const Kt::GUID& kNpc, int32_t iType) override {
    return QdGemStore::IsNotEmptyDefGemStore(kNpc, iType);
  }
  void TurnGemStorePage(UIGemStorePage ePage, XUI::CXUI_Wnd* pkButton) override {
    Store().TurnPage(static_cast<QdGemStore::EPageTurn>(ePage), pkButton);
  }
};

void RecvList(uint16_t, Kt::Stream& kPacket) { Store().RecvGemStoreList(kPacket); }
void RecvDefList(uint16_t, Kt::Stream& kPacket) { Store().RecvDefGemStoreList(kPacket); }
// Serves both trade answers, since they are read alike whichever list the product came from. The
// store's return value is dropped here, as in the two list receivers.
void RecvResult(uint16_t, Kt::Stream& kPacket) { Store().RecvTradeResult(kPacket); }

}  // namespace

void InstallGemStore() {
  Ports().Install(EPacketReceiver::GemStoreList, &RecvList);
  Ports().Install(EPacketReceiver::GemStoreBuy, &RecvResult);
  Ports().Install(EPacketReceiver::GemStorePageList, &RecvDefList);
  Ports().Install(EPacketReceiver::GemStorePageResult, &RecvResult);
  // Static, because only its address is handed over: the port has to live as long as scripts may
  // call it. A second install would pass the same object again.
  static GemStoreScriptPort s_kPort;
  QdClientUIScriptServices::InstallGemStorePort(&s_kPort);
}
