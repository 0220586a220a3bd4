/*
 * Fills, reads back and saves the list in which a player edits skill sets. SkillSetInit adds one
 * item per table row and UpdateSkillSetSlots puts each slot's delay and icon record into control
 * data; SkillSetSave later walks the same items and rebuilds the sets from that data.
 * GetOpenSkillSetList decides which rows are locked, and a locked row has its slot data cleared,
 * so nothing it held before can be read back. The enabled state of the save button doubles as the
 * "changed" flag: SkillSetInit switches it off, ChangeSaveState sets it, and SkillSetClose asks
 * first while it is on.
 */
#include "client/features/skillset/SkillSetWindow.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/skillset/SkillSetPlayer.h"
#include "client/features/skillset/SkillSetTreeNode.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "platform/crt/Integer.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/GetClassLevel.h"
#include "rules/skills/QdMySkill.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr uint16_t kAbilSkillSetLevel = 1;
constexpr uint16_t kAbilSkillSetClass = 2;
constexpr uint16_t kAbilExtraSets = 65010;
// Open types of a table row. A row with another value never enters the open list, so it shows as
// locked with an empty lock text.
constexpr uint8_t kOpenByClassGrade = 1;
constexpr uint8_t kOpenByExtraSet = 2;
constexpr uint8_t kOpenBelowLevel = 3;
constexpr int32_t kSetIconGroup = 248;
constexpr int32_t kTreeSkillGroup = 102;
constexpr int32_t kSkillSetCloseBox = 56;

const CONT_DEF_SKILL_SET& SkillSetTable() { return Kt::TSingleton<CTableDataManager>::Instance().Table<27>(); }

// A row: set number, slot count, open condition type and value, icon.
uint8_t RowSetNo(const tagTblDefTable027& kRow) { return kRow.m0[0]; }
uint8_t RowSlotCount(const tagTblDefTable027& kRow) { return kRow.m0[1]; }
uint8_t RowOpenType(const tagTblDefTable027& kRow) { return kRow.m0[2]; }
uint8_t RowOpenValue(const tagTblDefTable027& kRow) { return kRow.m0[3]; }

// Null when the table has no such key. The pointer leads into the table itself, so it must not be
// freed or kept beyond the table.
const tagTblDefTable027* FindSkillSetRow(int32_t iKey) {
  const auto& kTable = SkillSetTable();
  const auto kFound = kTable.find(tagTBL_KEY<int>(iKey));
  return kFound != kTable.end() ? &kFound->second : nullptr;
}

XUI::CXUI_Wnd* ActiveSkillSetWnd() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_SKILLSET"); }

// The size must match exactly before the copy. A control whose data was cleared, or holds
// something else, gives a default record instead of half-filled bytes.
XUI::tagIconRecord StoredIconRecord(const XUI::CXUI_Wnd* pkWnd) {
  XUI::tagIconRecord kRecord;
  if (pkWnd->GetCustomDataSize() != sizeof kRecord || !pkWnd->CopyCustomDataTo(&kRecord, sizeof kRecord)) {
    return XUI::tagIconRecord();
  }
  return kRecord;
}

// Delays count tenths of a second: 15 gives "1.5", 10 gives "1.0". Zero and negative values give a
// bare "0" without a decimal.
std::wstring DelayText(int32_t iDelay) {
  if (iDelay < 1) return L"0";
  return crt::Format(L"%0.1f", static_cast<double>(static_cast<float>(iDelay) / 10.0f));
}

// Frames are found by name, so index 2 asks for FRM_SKILLSET_SKILLICON2. Callers check for null,
// which is also how an index past the last frame shows itself.
XUI::CXUI_Wnd* SlotFrame(const XUI::CXUI_Wnd* pkItem, int32_t i) {
  return pkItem->GetControl(L"FRM_SKILLSET_SKILLICON" + std::to_wstring(i));
}

// The four controls a slot needs; false when one is missing.
struct SSlotControls {
  XUI::CXUI_Wnd* pkDelay = nullptr;
  XUI::CXUI_Wnd* pkTime = nullptr;
  XUI::CXUI_Wnd* pkIcon = nullptr;
};

// Members are filled as the search goes on, so after false some may be set and others null; use
// the slot only after true. The background is only tested for presence and not handed out.
bool FindSlotControls(const XUI::CXUI_Wnd* pkFrame, SSlotControls& kSlot) {
  kSlot.pkDelay = pkFrame->GetControl(L"FRM_DELAY");
  if (kSlot.pkDelay == nullptr || pkFrame->GetControl(L"SFRM_SETICON_BG") == nullptr) return false;
  kSlot.pkTime = kSlot.pkDelay->GetControl(L"IMG_TIME");
  kSlot.pkIcon = pkFrame->GetControl(L"ICN_SKILL");
  return kSlot.pkTime != nullptr && kSlot.pkIcon != nullptr;
}

std::wstring LockText(const tagTblDefTable027& kRow) {
  switch (RowOpenType(kRow)) {
    case kOpenByClassGrade:
      return Kt::vstring(TTW(401603)).Replace(L"#CLASS#", static_cast<int>(RowOpenValue(kRow))).str();
    case kOpenByExtraSet:
      return TTW(401604);
    // The set is open while the level is below the row's value, so the text names the last level
    // that still fits: a value of 30 shows 29.
    case kOpenBelowLevel:
      return Kt::vstring(TTW(401617)).Replace(L"#LEVEL#", static_cast<int>(RowOpenValue(kRow)) - 1).str();
    default:
      return std::wstring();
  }
}

// Puts the window right of the skill window, or left of it with a gap of 10 when the right side
// has no room. With a screen width of 1024, the skill window at x 600 and 300 wide, and this
// window 200 wide, the right edge would be 1100, so x becomes 600 - 200 - 10 = 390. Without an
// active skill window the position stays as it was.
void PlaceBesideSkillWindow(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkSkills = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_SKILL_WINDOW");
  if (pkSkills == nullptr) return;
  const POINT3INT kAt = pkSkills->Location();
  const int32_t iRight = kAt.x + pkSkills->Width();
  int32_t iX = iRight;
  if (XUI::Globals().screenSize.x < iRight + pkWindow->Width()) iX = kAt.x - pkWindow->Width() - 10;
  pkWindow->VSetLocation(iX, kAt.y + 10, true);
}

// Without the lock image the item is left as it is, slots included; a missing set icon only skips
// the icon.
void FillSkillSetItem(XUI::CXUI_Wnd* pkItem, const tagTblDefTable027& kRow, bool bLocked, const QdActor& kActor) {
  XUI::CXUI_Wnd* pkClose = pkItem->GetControl(L"IMG_SKILLSET_CLOSE");
  if (pkClose == nullptr) return;
  pkClose->VSetText(bLocked ? LockText(kRow) : std::wstring());
  pkClose->VVisible(bLocked);
  if (auto* pkSetIcon = dynamic_cast<XUI::CXUI_Icon*>(pkItem->GetControl(L"ICN_SKILLSET"))) {
    XUI::tagIconRecord kRecord;
    kRecord.key = RowSetNo(kRow);
    kRecord.group = kSetIconGroup;
    kRecord.icon = kRow.m4;
    pkSetIcon->SetIconInfo(kRecord);
    pkSetIcon->SetGrayScale(bLocked);
  }
  // The player may have no stored set under this number; the null record then gives empty slots
  // rather than an error.
  UpdateSkillSetSlots(kActor.GetSkillSetPlayer().FindSkillSet(RowSetNo(kRow)), pkItem, RowSetNo(kRow), bLocked,
                      RowSlotCount(kRow));
}

// A skill dragged from the skill tree carries the tree's icon group; the set
// keeps the type byte of its definition, as the basic sets do.
uint8_t SlotSkillType(const XUI::tagIconRecord& kIcon) {
  // A record written by UpdateSkillSetSlots already has the type byte as its group and passes
  // through below. Only the tree's group needs the look-up, and without a definition it too falls
  // back to the group's low byte.
  if (kIcon.group == kTreeSkillGroup) {
    if (const CSkillDef* pkDef = SkillSetTreeDef(static_cast<int32_t>(kIcon.key))) return pkDef->GetType();
  }
  return static_cast<uint8_t>(kIcon.group & 0xFF);
}

// The set the item's slots describe; empty when no slot holds anything.
SSkillSet ReadSkillSetItem(const XUI::CXUI_Wnd* pkItem, const tagTblDefTable027& kRow) {
  SSkillSet kSet;
  kSet.bySetNo = RowSetNo(kRow);
  // The row's count comes from table data, so it is capped at the ten entries the set's arrays
  // have.
  const int32_t iSlots = std::min<int32_t>(RowSlotCount(kRow), kSkillSetSlots);
  for (int32_t i = 0; i < iSlots; ++i) {
    const XUI::CXUI_Wnd* pkFrame = SlotFrame(pkItem, i);
    SSlotControls kSlot;
    // A slot with missing controls is skipped, not closed up: later slots keep their own index and
    // this one keeps the set's initial values.
    if (pkFrame == nullptr || !FindSlotControls(pkFrame, kSlot)) continue;
    // The delay's buttons hold it between its minimum and what a byte keeps.
    kSet.byDelay[i] = SkillSetDelayByte(lwUIWnd(kSlot.pkTime).GetCustomDataAsInt());
    const XUI::tagIconRecord kIcon = StoredIconRecord(kSlot.pkIcon);
    kSet.bySkillType[i] = SlotSkillType(kIcon);
    kSet.iSkillNo[i] = static_cast<int32_t>(kIcon.key);
  }
  return kSet;
}

}  // namespace

// On false iIconNo is left untouched, so the caller must test the result before using it.
bool SkillSetIconNo(int32_t iSetNo, int32_t& iIconNo) {
  const tagTblDefTable027* pkRow = FindSkillSetRow(iSetNo);
  if (pkRow == nullptr) return false;
  iIconNo = pkRow->m4;
  return true;
}

// Appends to kOpen without clearing it. The extra-set ability is a budget spent first on the
// extra-set rows and then on rows closed by level. With a budget of 3 and two extra-set rows, both
// open and the 1 left opens the first level-closed row. With a budget of 1 the second extra-set
// row stays closed, the count ends at -1 and no level-closed row opens.
void GetOpenSkillSetList(const CUnit& kUnit, std::vector<int32_t>& kOpen) {
  const int32_t iLevel = kUnit.GetAbil(kAbilSkillSetLevel);
  const int32_t iGrade = GetClassLevel(kUnit.GetAbil(kAbilSkillSetClass));
  int32_t iExtra = kUnit.GetAbil(kAbilExtraSets);
  std::vector<int32_t> kByLevelLeft;
  for (const auto& [kKey, kRow] : SkillSetTable()) {
    switch (RowOpenType(kRow)) {
      case kOpenByClassGrade:
        if (iGrade >= RowOpenValue(kRow)) kOpen.push_back(RowSetNo(kRow));
        break;
      case kOpenByExtraSet:
        // Every such row takes a count, open or not.
        if (iExtra > 0) kOpen.push_back(RowSetNo(kRow));
        --iExtra;
        break;
      case kOpenBelowLevel:
        // With a value of 30, level 29 opens the set and level 30 puts it on the waiting list.
        if (iLevel < RowOpenValue(kRow)) {
          kOpen.push_back(RowSetNo(kRow));
        } else {
          kByLevelLeft.push_back(RowSetNo(kRow));
        }
        break;
      default:
        break;
    }
  }
  // This must wait until the whole table has been read, since an extra-set row further down could
  // still take from the budget.
  for (int32_t iSetNo : kByLevelLeft) {
    if (iExtra <= 0) break;
    kOpen.push_back(iSetNo);
    --iExtra;
  }
}

void SkillSetInit(XUI::CXUI_Wnd* pkWindow) {
  const QdControlUnit* pkUnit = SkillSetPlayerUnit();
  const QdActor* pkActor = SkillSetPlayerActor();
  if (pkUnit == nullptr || pkActor == nullptr || pkWindow == nullptr) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_SKILLSET"));
  if (pkList == nullptr) return;
  // Filling again would otherwise add a second item for every row.
  pkList->ClearList();
  std::vector<int32_t> kOpen;
  GetOpenSkillSetList(*pkUnit, kOpen);
  for (const auto& [kKey, kRow] : SkillSetTable()) {
    // The row key as text is the item's only link to its table row; SkillSetSave turns it back
    // into a number to find the row.
    XUI::tagListItem* pkItem = pkList->AddItem(std::to_wstring(kKey.key), 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    const bool bLocked = std::find(kOpen.begin(), kOpen.end(), RowSetNo(kRow)) == kOpen.end();
    FillSkillSetItem(pkItem->pWnd, kRow, bLocked, *pkActor);
  }
  PlaceBesideSkillWindow(pkWindow);
  // The slots now show exactly what the player has stored, so there is nothing to save yet.
  if (XUI::CXUI_Wnd* pkSave = pkWindow->GetControl(L"BTN_SAVE")) pkSave->SetEnable(false);
}

void UpdateSkillSetSlots(const SSkillSet* pkRecord, XUI::CXUI_Wnd* pkItem, int32_t, bool bLocked, int32_t iSlotCount) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(pkItem->GetControl(L"BLD_SKILLICON"));
  if (pkBuilder == nullptr) return;
  // Runs over all the frames the builder made, not just iSlotCount, so that surplus frames get
  // hidden.
  const int32_t iFrames = pkBuilder->CopiesAcross();
  for (int32_t i = 0; i < iFrames; ++i) {
    XUI::CXUI_Wnd* pkFrame = SlotFrame(pkItem, i);
    if (pkFrame == nullptr) continue;
    pkFrame->VVisible(i < iSlotCount);
    SSlotControls kSlot;
    if (!FindSlotControls(pkFrame, kSlot)) continue;
    if (bLocked) {
      // Hiding the icon alone would leave the old skill and delay in the control data, where
      // SkillSetSave would find them.
      kSlot.pkTime->ClearCustomData();
      kSlot.pkIcon->ClearCustomData();
      kSlot.pkTime->VSetText(std::wstring());
      kSlot.pkIcon->VVisible(false);
      continue;
    }
    // Guards the record's arrays: without a record, or past the tenth slot, delay, skill and type
    // are all 0.
    const bool bRecordSlot = pkRecord != nullptr && i < kSkillSetSlots;
    const int32_t iDelay = bRecordSlot ? pkRecord->byDelay[i] : 0;
    XUI::tagIconRecord kIcon;
    kIcon.key = bRecordSlot ? static_cast<uint32_t>(pkRecord->iSkillNo[i]) : 0;
    kIcon.group = bRecordSlot ? pkRecord->bySkillType[i] : 0;
    kSlot.pkTime->SetCustomData(&iDelay, sizeof iDelay);
    kSlot.pkIcon->SetCustomData(&kIcon, sizeof kIcon);
    kSlot.pkTime->VSetText(DelayText(iDelay));
    // An empty slot is shown too, because an earlier locked fill may have hidden the icon.
    kSlot.pkIcon->VVisible(true);
  }
}

// Climbs from the icon to its slot frame and on to the list item, then looks up the frame with the
// next index. The last slot has no next frame and ends here without effect.
void SetSkillSetNextDelay(XUI::CXUI_Wnd* pkSlotIcon, int32_t iSkillNo) {
  XUI::CXUI_Wnd* pkFrame = pkSlotIcon != nullptr ? pkSlotIcon->Parent() : nullptr;
  XUI::CXUI_Wnd* pkItem = pkFrame != nullptr ? pkFrame->Parent() : nullptr;
  if (pkItem == nullptr) return;
  // Adding 1 to this index would overflow a signed int.
  if (pkFrame->BuildIndex() == INT32_MAX) return;
  XUI::CXUI_Wnd* pkNext = SlotFrame(pkItem, pkFrame->BuildIndex() + 1);
  XUI::CXUI_Wnd* pkDelay = pkNext != nullptr ? pkNext->GetControl(L"FRM_DELAY") : nullptr;
  if (pkDelay == nullptr) return;
  XUI::CXUI_Wnd* pkUp = pkDelay->GetControl(L"BTN_UP");
  XUI::CXUI_Wnd* pkDown = pkDelay->GetControl(L"BTN_DOWN");
  XUI::CXUI_Wnd* pkTime = pkDelay->GetControl(L"IMG_TIME");
  if (pkUp == nullptr || pkDown == nullptr || pkTime == nullptr) return;
  const int32_t iMinimum = iSkillNo == kSkillSetPauseSkill ? 3 : 0;
  // Both delay buttons carry the minimum as their own data, so it has to be written even when the
  // shown delay already satisfies it.
  pkUp->SetCustomData(&iMinimum, sizeof iMinimum);
  pkDown->SetCustomData(&iMinimum, sizeof iMinimum);
  // The delay is only ever raised: after the pause skill 0 becomes 3, shown as "0.3", while 5
  // stays. When the minimum drops back to 0, a delay of 3 stays as well.
  if (lwUIWnd(pkTime).GetCustomDataAsInt() >= iMinimum) return;
  pkTime->SetCustomData(&iMinimum, sizeof iMinimum);
  pkTime->VSetText(DelayText(iMinimum));
}

// 300 becomes 255 and -4 becomes 0; a bare cast would turn 300 into 44.
uint8_t SkillSetDelayByte(int32_t iDelay) { return static_cast<uint8_t>(std::clamp(iDelay, 0, 255)); }

void ChangeSaveState(bool bChanged) {
  XUI::CXUI_Wnd* pkWindow = ActiveSkillSetWnd();
  XUI::CXUI_Wnd* pkSave = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_SAVE") : nullptr;
  if (pkSave != nullptr) pkSave->SetEnable(bChanged);
}

// Also false when the window is not active, in which case SkillSetClose goes straight on to the
// close call.
bool IsSkillSetSaveEnabled() {
  XUI::CXUI_Wnd* pkWindow = ActiveSkillSetWnd();
  XUI::CXUI_Wnd* pkSave = pkWindow != nullptr ? pkWindow->GetControl(L"BTN_SAVE") : nullptr;
  return pkSave != nullptr && pkSave->IsEnable();
}

void SkillSetClose() {
  if (IsSkillSetSaveEnabled()) {
    // Only asks the question; the window is still open when this method returns.
    ShowYesNoMsgBox(TTW(401616), Kt::GUID(), kSkillSetCloseBox, 0, false);
    return;
  }
  XUI::CXUI_Manager::Instance().Close(L"SFRM_SKILLSET");
}

void SkillSetSave() {
  QdActor* pkActor = SkillSetPlayerActor();
  QdControlUnit* pkUnit = SkillSetPlayerUnit();
  XUI::CXUI_Wnd* pkWindow = ActiveSkillSetWnd();
  // Everything is checked before the first change, so a save never reaches the actor without also
  // reaching the unit and the server.
  if (pkActor == nullptr || pkUnit == nullptr || pkWindow == nullptr) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LIST_SKILLSET"));
  if (pkList == nullptr) return;
  CONT_USER_SKILLSET kSets;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    const tagTblDefTable027* pkRow = FindSkillSetRow(crt::_wtoi(pkItem->kKey.c_str()));
    if (pkRow == nullptr || pkItem->pWnd == nullptr) continue;
    const SSkillSet kSet = ReadSkillSetItem(pkItem->pWnd, *pkRow);
    // Sets without content are left out of the map. Should two rows carry the same set number,
    // emplace keeps the first.
    if (!kSet.IsEmpty()) kSets.emplace(kSet.bySetNo, kSet);
  }
  // The same map goes to the actor, the learned-skill record and the packet, so the three agree
  // without waiting for an answer.
  pkActor->GetSkillSetPlayer().SetSkillSets(kSets);
  pkUnit->GetMySkill().SetSkillSetMap(kSets);
  Kt::Stream kPacket(PT_C_M_REQ_SAVE_SKILLSET);
  QdMySkill::WriteSkillSetMap(kSets, kPacket);
  g_kNetwork.SendPacket(kPacket);
}
