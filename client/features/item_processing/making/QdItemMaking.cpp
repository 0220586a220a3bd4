/*
 * Keeps the state of the making window and shows the outcome of making requests. Scripts first
 * select a definition, then drop materials and set the count of the slot dropped last; a result
 * group can be expanded into sample items for display. Sending checks the money and posts a
 * request that carries none of this state. The result comes back separately, and its window is
 * chosen from the packet's kind bits, not from the selected definition.
 */
#include "client/features/item_processing/making/QdItemMaking.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/item_mixing/CardMixerWnd.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixCreatorSuccess.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/MixRequest.h"
#include "client/app/QdClientNetwork.h"
#include "client/net/DispatchOutput.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/DefResRow.h"
#include "rules/tables/WorldRecords.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr uint32_t kMaxEntries = 0x7FFFFFFF;
// The unused value and the fixed part of an item record.
constexpr uint64_t kSmallestEntry = 31;
constexpr int32_t kShortForm = 0;
constexpr int32_t kCreatorSuccessText = 50712;

// The made item's picture and name, and how many for an item not worn.
void ShowMadeItem(const QdBase_Item& kItem, const CItemDef& kDef, const tagTblDefRes& kResource) {
  // The window has to be active before its picture can be looked up; without either, nothing is
  // shown.
  XUI::CXUI_Wnd* pkWindow = UIWindowGlobals::ActivateUI("FRM_ITEM_MAKING_RESULT_SINGLE", false, nullptr).GetWnd();
  XUI::CXUI_Wnd* pkPicture = pkWindow != nullptr ? mixui::FindBelow(pkWindow, L"IMG_GET") : nullptr;
  if (pkPicture == nullptr) return;
  pkPicture->SetDefaultImgName(kResource.f2);
  pkPicture->SetUVIndex(kResource.f4[2]);
  const int32_t iItemNo = kItem.ItemNo();
  pkPicture->SetCustomData(&iItemNo, sizeof iItemNo);
  const std::wstring kName = MixPlayer::DefString(kDef.GetNameNo());
  // A nameless item clears the text, so that the name of an earlier result does not stay in the
  // window.
  if (kName.empty()) {
    pkWindow->VSetText(std::wstring());
    return;
  }
  std::wstring kText = kName + L"\n";
  if (!kDef.CanEquip()) kText += std::to_wstring(kItem.Count()) + TTW(1709) + L" ";
  pkWindow->VSetText(kText + TTW(1600));
}

}  // namespace

void QdItemMaking::RecvResult(Kt::Stream& kPacket) {
  // The kind bits follow the list in the packet, so the items have to be read first.
  const std::vector<QdBase_Item> kItems = ReadResultItems(kPacket);
  uint32_t uKindBits = 0;
  kPacket.Pop(uKindBits);
  if (kItems.empty()) {
    ShowFailure(uKindBits);
  } else if (kItems.size() == 1) {
    ShowSuccess(kItems.front(), uKindBits);
  }
}

std::vector<QdBase_Item> QdItemMaking::ReadResultItems(Kt::Stream& kPacket) {
  uint32_t uCount = 0;
  // The product is formed in 64 bits and cannot wrap. A count of 3 needs at least 93 bytes left;
  // checking this before the vector is created keeps a false count from causing a huge allocation.
  if (!kPacket.Pop(uCount) || uCount > kMaxEntries || kPacket.RemainSize() < uCount * kSmallestEntry) return {};
  std::vector<QdBase_Item> kItems(uCount);
  for (QdBase_Item& kItem : kItems) {
    uint32_t uUnused = 0;
    if (!kPacket.Pop(uUnused) || !kItem.ReadFromPacket(kPacket)) return {};
  }
  return kItems;
}

void QdItemMaking::ShowSuccess(const QdBase_Item& kItem, uint32_t uKindBits) {
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr) return;
  const tagTblDefRes* pkResource = FindDefResRow(pkDef->GetResNo());
  if (pkResource == nullptr) return;
  // The creator bit is tested first, so bits 0x240 show the creator's window and not the card's.
  // An item without a definition or resource row has already returned with nothing shown.
  if ((uKindBits & kCreatorKind) != 0) {
    ShowMixCreatorSuccess(kItem, kCreatorSuccessText);
  } else if ((uKindBits & kCardKind) != 0) {
    ShowCardMixSuccess(pkDef, kItem);
    RefreshCardMixerAfterMix();
  } else {
    ShowMadeItem(kItem, *pkDef, *pkResource);
  }
}

void QdItemMaking::ShowFailure(uint32_t uKindBits) {
  if ((uKindBits & kCardKind) != 0) {
    UIWindowGlobals::ActivateUI("FRM_MONSTER_CARD_MIX_TYPE2_FAILED", true, nullptr);
    RefreshCardMixerAfterMix();
    return;
  }
  // Without the card bit, a failure of any kind lands here, also when no bit is set.
  UIWindowGlobals::ActivateUI("FRM_MIX_CREATOR_FAILED", true, nullptr);
}

void QdItemMaking::Clear() {
  // The recipe itself stays as it was; number 0 marks it as not chosen, and GetNeedMoney then
  // answers 0 without reading it.
  m_iMakingNo = 0;
  m_kSources.clear();
  m_kResults.clear();
  m_oCurrentSource.reset();
  m_iResultGroup = 0;
}

bool QdItemMaking::SelectMaking(int32_t iMakingNo) {
  Clear();
  // Read into a local first, so a failed lookup cannot leave a half-filled recipe in the member.
  SItemMakingInfo kRecipe;
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfo(kRecipe, iMakingNo)) {
    return false;
  }
  m_kRecipe = kRecipe;
  m_iMakingNo = iMakingNo;
  return true;
}

bool QdItemMaking::DropMaterial(const SItemPos& kPos, int32_t iSlot) {
  if (m_iMakingNo == 0) return false;
  // Dropped before the checks: after a failed drop SetItemCount refuses, rather than changing the
  // slot of an earlier drop.
  m_oCurrentSource.reset();
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  SMakingSlot kSlot;
  if (pkInven->GetItem(kPos, kSlot.kItem) != 0 || kSlot.kItem.ItemNo() == 0) {
    m_kSources.erase(iSlot);
    return false;
  }
  kSlot.iIndex = iSlot;
  kSlot.kPos = kPos;
  // The whole entry is replaced, so a count set for the slot's former item is not carried over.
  m_kSources[iSlot] = kSlot;
  m_oCurrentSource = iSlot;
  return true;
}

void QdItemMaking::DisplayEntry(XUI::CXUI_Wnd* pkIcon, const CONT_SLOT& kTable) {
  if (dynamic_cast<XUI::CXUI_Icon*>(pkIcon) == nullptr) return;
  const auto kFound = kTable.find(pkIcon->BuildIndex());
  if (kFound == kTable.end() || kFound->second.iCount == 0) return;
  const SMakingSlot& kEntry = kFound->second;
  // Dropped sources carry a bag position and are compared with what lies there now. Result entries
  // keep the default position and skip the check, since they are samples and lie in no bag.
  if (!(kEntry.kPos == SItemPos())) {
    const QdInventory* pkInven = MixPlayer::Inventory();
    QdBase_Item kHeld;
    if (pkInven == nullptr || pkInven->GetItem(kEntry.kPos, kHeld) != 0 || !(kHeld == kEntry.kItem)) return;
  }
  mixui::DrawSlotText(std::to_wstring(kEntry.iCount), pkIcon->TotalLocation());
  mixui::DrawItemIcon(*pkIcon, kEntry.kItem.ItemNo(), false);
}

const QdBase_Item* QdItemMaking::EntryItem(const XUI::CXUI_Wnd* pkIcon, const CONT_SLOT& kTable) {
  const auto* pkShown = dynamic_cast<const XUI::CXUI_Icon*>(pkIcon);
  // Table keys are signed, so a larger icon key is refused before the cast could turn it negative
  // and match a wrong entry.
  if (pkShown == nullptr || pkShown->IconInfo().key > static_cast<uint32_t>(INT32_MAX)) return nullptr;
  const auto kFound = kTable.find(static_cast<int32_t>(pkShown->IconInfo().key));
  return kFound != kTable.end() ? &kFound->second.kItem : nullptr;
}

bool QdItemMaking::SetItemCount(int32_t iCount) {
  if (iCount == 0 || !m_oCurrentSource) return false;
  const auto found = m_kSources.find(*m_oCurrentSource);
  // The limit is the count copied at the drop, not what the bag holds now.
  if (found == m_kSources.end() || found->second.kItem.Count() < iCount) return false;
  found->second.iCount = iCount;
  return true;
}

void QdItemMaking::SelectResultGroup(int32_t iGroup) {
  m_kResults.clear();
  m_iResultGroup = iGroup;
  // The group number is kept even when out of range; the results are then simply empty.
  if (iGroup < 0 || iGroup >= 10) return;
  for (int32_t e = 0; e < 10; ++e) {
    SMakingSlot kEntry;
    const int32_t iCount = itembag::CountAt(m_kRecipe.kResultCounts[iGroup], e);
    // An entry from which no item can be created is left out, and the others keep their own index
    // as key, so gaps are possible.
    if (CreateSItem(m_kRecipe.kResults[iGroup].m0[e], iCount, 1, kEntry.kItem, false) != 0) continue;
    kEntry.iIndex = e;
    kEntry.iCount = iCount;
    m_kResults[e] = kEntry;
  }
}

// The short form names no definition: the request goes also with nothing
// chosen, at no cost.
void QdItemMaking::MakingItem() const {
  const CUnit* pkUnit = MixPlayer::Unit();
  // Money equal to the cost is enough. Without a unit the check is skipped and the request still
  // goes out.
  if (pkUnit != nullptr && pkUnit->GetAbil64(MixPlayer::kMoneyAbil) < GetNeedMoney()) {
    AddWarnDataTT(1500, false);
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_ITEM_MAKING);
  kPacket.Push(kShortForm);
  // Four single zero bytes follow the form number.
  for (int i = 0; i < 2; ++i) {
    kPacket.Push(uint8_t{0});
    kPacket.Push(uint8_t{0});
  }
  g_kNetwork.SendPacket(kPacket);
}
