/*
 * Runs the treasure-chest window, from choosing a chest and a key to showing the reward.
 * OpenChestWindow stores the chest and asks for the table of chests and their keys while none is
 * held; RecvChestTable fills that table. SetChestKey stores the key, CheckOpen tests both against
 * the bag and the table, and SendReqOpenChest sends the two stored positions. The window is looked
 * up anew on each call, and its controls keep the shown key, the reward and a block on key changes
 * as custom data.
 */
#include "client/features/item_processing/treasure_chest/QdTreasureChestMgr.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/script/ServerTimeSequence.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "engine/system/NiLogger.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const wchar_t* kChestWindow = L"SFRM_TREASURE_CHEST";
constexpr uint32_t kMaxListCount = 0x7FFFFFFF;
constexpr size_t kKeyEntryBytes = 17;
// A key: its number, value and entry count.
constexpr uint64_t kSmallestKey = 12;
// A chest: its number and key count.
constexpr uint64_t kSmallestChest = 8;

XUI::CXUI_Wnd* ChestWindow() {
  return XUI::CXUI_Manager::Instance().FindOpen(kChestWindow);
}

// Callers pass in a window that may be null, and test the returned control instead.
XUI::CXUI_Wnd* ModelChild(XUI::CXUI_Wnd* pkWindow, const wchar_t* pwcId) {
  return mixui::Child(mixui::Child(pkWindow, L"FRM_MODEL"), pwcId);
}

// The count, refused when the bytes left cannot hold that many of the
// smallest element.
bool PopCount(Kt::Stream& kPacket, uint64_t uSmallest, uint32_t& uCount) {
  // The product is formed in 64 bits, as 0x7FFFFFFF times 17 would overflow 32. With 24 bytes
  // left, 2 keys of 12 bytes pass and 3 are refused.
  return kPacket.Pop(uCount) && uCount <= kMaxListCount && uint64_t{uCount} * uSmallest <= kPacket.RemainSize();
}

// On false, kKeys may hold the keys read so far, so the caller must drop it.
bool ReadKeys(Kt::Stream& kPacket, QdTreasureChestMgr::CONT_KEY& kKeys) {
  uint32_t uKeys = 0;
  if (!PopCount(kPacket, kSmallestKey, uKeys)) return false;
  for (uint32_t k = 0; k < uKeys; ++k) {
    int32_t iKeyNo = 0;
    QdTreasureChestMgr::SKeyEntry kEntry;
    uint32_t uEntries = 0;
    if (!kPacket.Pop(iKeyNo) || !kPacket.Pop(kEntry.uValue) || !PopCount(kPacket, kKeyEntryBytes, uEntries)) return false;
    // The count was checked against the bytes left, so a short packet cannot ask for a huge
    // allocation.
    kEntry.kEntries.resize(uEntries);
    for (auto& kBytes : kEntry.kEntries) {
      if (!kPacket.Pop(kBytes.data(), kBytes.size())) return false;
    }
    // emplace keeps the first entry when a key number comes twice.
    kKeys.emplace(iKeyNo, std::move(kEntry));
  }
  return true;
}

}  // namespace

bool QdTreasureChestMgr::OpenChestWindow(int32_t iChestNo, const SItemPos& kPos) {
  if (ChestWindow() != nullptr) return false;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(kChestWindow, false, L"");
  if (pkWindow == nullptr) return false;
  const std::wstring kName = MixPlayer::ItemName(iChestNo);
  XUI::CXUI_Wnd* pkTitle = mixui::Child(mixui::Child(mixui::Child(pkWindow, L"SFRM_TITLE"), L"SFRM_COLOR"), L"SFRM_SHADOW");
  if (pkTitle != nullptr && !kName.empty()) pkTitle->VSetText(kName);
  XUI::CXUI_Wnd* pkSlot = ModelChild(pkWindow, L"FRM_REWARDSLOT");
  XUI::CXUI_Wnd* pkReward = ModelChild(pkWindow, L"ICN_REWARD");
  if (pkWindow->GetControl(L"BTN_TRY_REFINE") == nullptr || pkSlot == nullptr || pkReward == nullptr ||
      ModelChild(pkWindow, L"ICN_KEY") == nullptr) {
    return false;
  }
  pkSlot->VVisible(false);
  pkReward->ClearCustomData();
  RemoveKey();
  // Asked for only while the table is empty; later openings use the one already held.
  if (m_kTable.empty()) g_kNetwork.SendPacket(Kt::Stream(kTableRequest, ServerTimeSequence::Next(true)));
  if (kPos == SItemPos::NullData() || iChestNo == 0) return true;
  m_kChestPos = kPos;
  m_iChestNo = iChestNo;
  return true;
}

bool QdTreasureChestMgr::SetChestKey(int32_t iKeyNo, const SItemPos& kPos) {
  XUI::CXUI_Wnd* pkWindow = ChestWindow();
  if (pkWindow == nullptr) {
    CallScript("CommonMsgBox", MB(TTW(699953)).c_str(), 1);
    return false;
  }
  XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(L"BTN_TRY_REFINE");
  if (pkButton == nullptr) return false;
  int32_t iBlock = 0;
  // A non-zero number on the button blocks a change of key until SetRewardItem clears it. The size
  // is compared first because a button without data holds nothing to copy.
  if (pkButton->GetCustomDataSize() == sizeof iBlock && pkButton->CopyCustomDataTo(&iBlock, sizeof iBlock) && iBlock != 0) {
    return false;
  }
  pkButton->SetEnable(true);
  XUI::CXUI_Wnd* pkKey = ModelChild(pkWindow, L"ICN_KEY");
  if (pkKey == nullptr) return false;
  pkKey->SetCustomData(&iKeyNo, sizeof iKeyNo);
  if (kPos == SItemPos::NullData() || iKeyNo == 0) return false;
  m_kKeyPos = kPos;
  m_iKeyNo = iKeyNo;
  return true;
}

void QdTreasureChestMgr::RemoveKey() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(kChestWindow);
  if (XUI::CXUI_Wnd* pkKey = ModelChild(pkWindow, L"ICN_KEY")) pkKey->ClearCustomData();
  if (XUI::CXUI_Wnd* pkButton = mixui::Child(pkWindow, L"BTN_TRY_REFINE")) pkButton->SetEnable(false);
}

// Checks that the item still lies at kPos. If not, kPos is rewritten to the first stack with that
// number. bMoved is set but never cleared, so one flag can serve several calls.
bool QdTreasureChestMgr::Relocate(SItemPos& kPos, int32_t iItemNo, bool& bMoved) const {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (pkInven->GetItem(kPos, kItem) == 0 && iItemNo >= 1 && kItem.ItemNo() == iItemNo) return true;
  if (iItemNo < 1 || pkInven->GetFirstItem(iItemNo, kPos, true, false) != 0) return false;
  bMoved = true;
  return true;
}

bool QdTreasureChestMgr::IsAvailableChest() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  bool bMoved = false;
  if (!Relocate(m_kChestPos, m_iChestNo, bMoved) || !Relocate(m_kKeyPos, m_iKeyNo, bMoved)) return false;
  QdBase_Item kItem(QdBase_Item::Cleared{});
  // Positions that were just replaced are read once more before they are relied on; unmoved ones
  // were read in Relocate.
  if (bMoved && (pkInven->GetItem(m_kChestPos, kItem) != 0 || pkInven->GetItem(m_kKeyPos, kItem) != 0)) {
    AddWarnData(TTW(699952), 1, true);
    return false;
  }
  return true;
}

// The bag comes first, because it also brings the stored positions up to date. A chest missing
// from the table and a key that does not belong to it have separate warnings; an item gone from
// the bag gives false without one.
bool QdTreasureChestMgr::CheckOpen() {
  if (!IsAvailableChest()) return false;
  const auto kChest = m_kTable.find(m_iChestNo);
  if (kChest == m_kTable.end()) {
    AddWarnData(TTW(699950), 1, true);
    return false;
  }
  if (kChest->second.count(m_iKeyNo) == 0) {
    AddWarnData(TTW(699951), 1, true);
    return false;
  }
  return true;
}

void QdTreasureChestMgr::PlayAnimation(int32_t iSequence, const wchar_t* pwcSound) {
  if (ModelChild(ChestWindow(), L"FRM_MODELVIEW") != nullptr) {
    if (QdUIModel* pkModel = QdUIModelContainer::Instance().FindUIModel("TCModel")) {
      pkModel->SetTargetAnimation("TCActor", iSequence);
    }
  }
  // The sound plays even when the window or its model is not there.
  PlayUISound(pwcSound);
}

float QdTreasureChestMgr::BeginOpenAnimation() {
  PlayAnimation(100001, L"jewelbox_open");
  // Hands back the start time, so the caller can measure how long the animation has run.
  return RuntimeGlobals::GetAccumTime();
}

void QdTreasureChestMgr::BeginFailAnimation() { PlayAnimation(100003, L"jewelbox_fail"); }

void QdTreasureChestMgr::SetRewardItem(int32_t iItemNo) {
  XUI::CXUI_Wnd* pkWindow = ChestWindow();
  XUI::CXUI_Wnd* pkReward = ModelChild(pkWindow, L"ICN_REWARD");
  XUI::CXUI_Wnd* pkSlot = ModelChild(pkWindow, L"FRM_REWARDSLOT");
  XUI::CXUI_Wnd* pkButton = mixui::Child(pkWindow, L"BTN_TRY_REFINE");
  // Nothing is changed unless all three controls exist. An item number of 0 empties the reward and
  // hides its slot.
  if (pkReward == nullptr || pkSlot == nullptr || pkButton == nullptr) return;
  if (iItemNo != 0) {
    pkReward->SetCustomData(&iItemNo, sizeof iItemNo);
  } else {
    pkReward->ClearCustomData();
  }
  pkSlot->VVisible(iItemNo != 0);
  pkButton->SetEnable(true);
  pkButton->ClearCustomData();
}

void QdTreasureChestMgr::SendReqOpenChest() {
  // A default position means that no chest or no key has been stored. Bag and table are not looked
  // at here; that is CheckOpen's part.
  if (m_kChestPos == SItemPos() || m_kKeyPos == SItemPos()) return;
  Kt::Stream kPacket(kOpenRequest);
  kPacket.Push(m_kChestPos);
  kPacket.Push(m_kKeyPos);
  kPacket.Push(ServerTimeSequence::Next(true));
  if (!g_kNetwork.SendPacket(kPacket)) NiLogger(8, "[QdTreasureChestMgr::SendReqOpenChest] the request was not sent");
}

bool QdTreasureChestMgr::RecvChestTable(Kt::Stream& kPacket) {
  uint32_t uChests = 0;
  if (!PopCount(kPacket, kSmallestChest, uChests)) return false;
  // Read into a local table first, so a packet that breaks off leaves m_kTable as it was.
  CONT_CHEST kRead;
  for (uint32_t c = 0; c < uChests; ++c) {
    int32_t iChestNo = 0;
    CONT_KEY kKeys;
    if (!kPacket.Pop(iChestNo) || !ReadKeys(kPacket, kKeys)) return false;
    kRead.emplace(iChestNo, std::move(kKeys));
  }
  // Merges instead of replacing: insert keeps a key the chest already has and adds the new ones.
  for (auto& [iChestNo, kKeys] : kRead) m_kTable[iChestNo].insert(kKeys.begin(), kKeys.end());
  return true;
}
