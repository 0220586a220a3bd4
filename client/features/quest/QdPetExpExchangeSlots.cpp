/*
 * A chosen bag item passes a chain of checks into one entry, which keeps a copy of the source and
 * a made-up result item with both icons, so drawing needs no further lookup. SetSourceItem fills
 * an entry, the two draw methods read it, and Send turns the filled entries into packets before
 * emptying them. One shared instance holds the entries, so the registered script functions work on
 * the same state.
 */
#include "client/features/quest/QdPetExpExchangeSlots.h"

#include <algorithm>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/quest/PetDyeing.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint16_t PT_C_M_REQ_ITEM_CONVERT = 17171;
constexpr uint16_t kExperienceAbil = 512;
// Drawn as no bag's item: a quest mark only for an item a running quest needs.
constexpr int32_t kNoQuestMarkGroup = 0;

// The conversion of the item number: the result's number and count.
bool FindConversion(int32_t iItemNo, int32_t& iResultNo, int16_t& sCount) {
  // False means no table or no row for the item, and then both outputs stay as the caller set
  // them. memcpy takes the number from m0 and the two-byte count from m8 whatever the alignment of
  // the row's bytes.
  const CONT_DEF_ITEM_CONVERT* pkTable = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(pkTable);
  if (pkTable == nullptr) return false;
  const auto kFound = pkTable->find(iItemNo);
  if (kFound == pkTable->end()) return false;
  std::memcpy(&iResultNo, kFound->second.m0, sizeof iResultNo);
  std::memcpy(&sCount, kFound->second.m8, sizeof sCount);
  return true;
}

// An unfilled entry has an empty item and icon 0; either one ends the call before the window is
// touched.
void DrawEntryItem(XUI::CXUI_Wnd* pkWindow, const QdBase_Item& kItem, int32_t iIcon) {
  if (pkWindow == nullptr || kItem.IsEmpty() || iIcon == 0) return;
  UIIconLayers::DrawIconDetail(*pkWindow, kNoQuestMarkGroup, kItem, UIIconLayers::ScreenPosition(*pkWindow));
  const int32_t iItemNo = kItem.ItemNo();
  pkWindow->SetCustomData(&iItemNo, sizeof iItemNo);
}

}  // namespace

QdPetExpExchangeSlots& QdPetExpExchangeSlots::Instance() {
  static QdPetExpExchangeSlots kInstance;
  return kInstance;
}

void QdPetExpExchangeSlots::Clear() {
  m_kOwner = Kt::GUID();
  m_kEntries = {};
}

// The checks run before the first write, so a refused item leaves the slot's earlier entry as it
// was. An accepted one replaces it.
bool QdPetExpExchangeSlots::SetSourceItem(const SItemPos& kPos, int32_t iSlot) {
  if (iSlot < 0 || iSlot >= kSlots) return false;
  const QdInventory* pkInventory = PetDyeing::PlayerInventory();
  QdBase_Item kItem;
  if (pkInventory == nullptr || pkInventory->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) return false;
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  const CItemDef* pkDef = kDefs.GetDef(kItem.ItemNo());
  int32_t iResultNo = 0;
  int16_t sCount = 0;
  if (pkDef == nullptr || pkDef->GetAbil64(kExperienceAbil) <= 0 || !FindConversion(kItem.ItemNo(), iResultNo, sCount)) {
    return false;
  }
  const CItemDef* pkResultDef = kDefs.GetDef(iResultNo);
  // The search covers the target slot too: an item already in slot 2 is refused for slot 2 as well
  // as for slot 4.
  const bool bChosen = std::any_of(m_kEntries.begin(), m_kEntries.end(),
                                   [&](const SEntry& kEntry) { return kEntry.kSourceGuid == kItem.Guid(); });
  if (pkResultDef == nullptr || bChosen) return false;
  SEntry& kEntry = m_kEntries[iSlot];
  kEntry.kSourceGuid = kItem.Guid();
  kEntry.kSourcePos = kPos;
  kEntry.kSource = kItem;
  kEntry.iSourceIcon = pkDef->GetResNo();
  // A new item drops what an earlier result left here before the number and count are set.
  kEntry.kResult = QdBase_Item();
  kEntry.kResult.SetItemNo(iResultNo);
  kEntry.kResult.SetCount(sCount);
  kEntry.iResultIcon = pkResultDef->GetResNo();
  return true;
}

void QdPetExpExchangeSlots::Send(XUI::CXUI_Wnd* pkWindow, bool bCancel) {
  if (!bCancel && pkWindow != nullptr) {
    const bool bAnyFilled = std::any_of(m_kEntries.begin(), m_kEntries.end(),
                                        [](const SEntry& kEntry) { return !kEntry.kSource.IsEmpty(); });
    if (!bAnyFilled) return;
    m_kOwner = pkWindow->OwnerGuid();
    // Empty slots are passed over, so with slots 0 and 3 filled two packets go out. The push order
    // is the packet's layout: owner, item number, count.
    for (const SEntry& kEntry : m_kEntries) {
      if (kEntry.kSource.IsEmpty()) continue;
      Kt::Stream kPacket(PT_C_M_REQ_ITEM_CONVERT);
      kPacket.Push(m_kOwner);
      kPacket.Push(static_cast<uint32_t>(kEntry.kSource.ItemNo()));
      kPacket.Push(static_cast<uint32_t>(kEntry.kSource.Count()));
      UIScriptServices().SendPacket(kPacket);
    }
  }
  Clear();
}

void QdPetExpExchangeSlots::DrawSourceIcon(XUI::CXUI_Wnd* pkWindow, int32_t iSlot) const {
  if (iSlot >= 0 && iSlot < kSlots) DrawEntryItem(pkWindow, m_kEntries[iSlot].kSource, m_kEntries[iSlot].iSourceIcon);
}

void QdPetExpExchangeSlots::DrawResultIcon(XUI::CXUI_Wnd* pkWindow, int32_t iSlot) const {
  if (iSlot >= 0 && iSlot < kSlots) DrawEntryItem(pkWindow, m_kEntries[iSlot].kResult, m_kEntries[iSlot].iResultIcon);
}

void QdPetExpExchangeSlots::RegisterScript(lua_State* L) {
  // The middle bool is taken but not used; its place must stay so that the cancel flag still
  // arrives third.
  lua_tinker::def(L, "SendChangeExpItem",
                  +[](lwUIWnd kWindow, bool, bool bCancel) { Instance().Send(kWindow.GetWnd(), bCancel); });
  // The window's build index serves as the slot, and one outside 0 to 5 draws nothing.
  lua_tinker::def(L, "DisplayPetExpIconSrc",
                  +[](lwUIWnd kWindow) { Instance().DrawSourceIcon(kWindow.GetWnd(), kWindow.GetBuildIndex()); });
  lua_tinker::def(L, "DisplayPetExpIconResult",
                  +[](lwUIWnd kWindow) { Instance().DrawResultIcon(kWindow.GetWnd(), kWindow.GetBuildIndex()); });
}
