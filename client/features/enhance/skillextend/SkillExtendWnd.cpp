/*
 * Runs the monster card window from opening to result. UseMonsterCard notes the card's place, and
 * SkillExtendInit checks the item there and turns its skills into entries and list rows.
 * SelectSkillExtend maps a row back to its entry, DoActionSkillExtend sends the choice and closes
 * the window, and RecvSkillExtendAnswer shows the outcome. The steps share one SState, which
 * outlives the window, so the result can still be built after the window has closed.
 */
#include "client/features/enhance/skillextend/SkillExtendWnd.h"

#include <deque>
#include <set>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/enhance/skillextend/SSkillExtendInfo.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ResultMessages.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/skill/QdSkillTree.h"
#include "engine/system/NiLogger.h"
#include "rules/ClassBit.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace SkillExtendWnd {
namespace {

const wchar_t* const kWindowId = L"SFRM_USE_MONSTERCARD";
const wchar_t* const kResultId = L"SFRM_USE_MONSTERCARD_RESULT";
constexpr uint16_t PT_C_M_REQ_SKILL_EXTEND = 17769;
constexpr uint16_t PT_M_C_ANS_SKILL_EXTEND = 17770;
constexpr int32_t kCardUseKind = 118;
// A card of grade 2 therefore extends a skill to level 7.
constexpr int32_t kLevelsAboveGrade = 5;
constexpr uint8_t kChatModeItem = 16;
// The bits ClassText tries, lowest first; each has its class name at text 30000 plus the bit.
constexpr int32_t kFirstClassBit = 1;
constexpr int32_t kLastClassBit = 59;

// SENT is the one value that makes SendSkillExtend refuse; READY and ANSWERED both let a request
// go.
enum ERequest : int32_t { READY = 0, SENT = 1, ANSWERED = 2 };

// The position goes into the request, while cardNo is what the texts and the result use. The order
// of entries is the order of the list rows, so a row's index finds its entry.
struct SState {
  SItemPos card;
  int32_t cardNo = 0;
  int32_t selectedSkill = 0;
  XUI::tagIconRecord selectedIcon;
  int32_t request = READY;
  std::deque<SSkillExtendInfo> entries;
};

SState& State() {
  static SState s_kState;
  return s_kState;
}

const CSkillDef* SkillDef(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

// A number without a text gives an empty string, so callers need no null check.
std::wstring DefText(int32_t iNumber) {
  const wchar_t* pcText = nullptr;
  return GetDefString(iNumber, pcText) && pcText != nullptr ? std::wstring(pcText) : std::wstring();
}

// The mask is made unsigned before the test, so the sign bit is treated like the other bits. With
// class 3 and mask 8 the result is true, with mask 32 it is false.
bool HasClassBit(int64_t llMask, int32_t iClass) { return (static_cast<uint64_t>(llMask) & ClassBit(iClass)) != 0; }

// Ability 2024 of the skill is its class mask, ability 2 of the unit its class number.
bool IsUsable(const CSkillDef& kDef, const CUnit& kPlayer) { return HasClassBit(kDef.GetAbil64(2024), kPlayer.GetAbil(2)); }

// The tree is searched by the key skill of the line, while the node found holds the definition
// that was learned. For skill 200 with 202 learned at level 3 the result is 3. A skill of another
// class, one not in the tree and one not learned all count as level 0.
int32_t CurrentLevel(const CSkillDef& kDef, bool bUsable) {
  if (!bUsable) return 0;
  QdSkillTree::stTreeNode* pkNode = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(kDef.No()));
  if (pkNode == nullptr || pkNode->m_pkSkillDef == nullptr || !pkNode->m_bLearned) return 0;
  return pkNode->DefLevel();
}

// Level 3 on a card of grade 2 fills the text with 3 and 7.
std::wstring LevelText(int32_t iNow, int32_t iGrade) {
  Kt::vstring kText(TTW(790464));
  kText.Replace(L"#NOW#", std::to_wstring(iNow));
  kText.Replace(L"#MAX#", std::to_wstring(iGrade + kLevelsAboveGrade));
  return static_cast<const std::wstring&>(kText);
}

// Stops at the lowest class in the mask: one holding bits 3 and 5 gives text 30003. An empty mask
// gives an empty text.
std::wstring ClassText(int64_t llMask) {
  for (int32_t iClass = kFirstClassBit; iClass <= kLastClassBit; ++iClass) {
    if (HasClassBit(llMask, iClass)) return TTW(30000 + iClass);
  }
  return std::wstring();
}

// The card's texts with its grade and name, and with the skill when given.
std::wstring CardText(int32_t iTextNo, int32_t iGrade, const std::wstring* pkSkill) {
  Kt::vstring kText(TTW(iTextNo));
  // The grade names follow one another from 790434, so grade 2 takes text 790436.
  kText.Replace(L"#GREAD#", TTW(790434 + iGrade));
  kText.Replace(L"#CARDNAME#", EnhancePlayer::ItemName(State().cardNo));
  kText.Replace(L"#ADD#", std::to_wstring(iGrade));
  // The window title is made before a skill is chosen and passes null, which leaves the two skill
  // marks unreplaced.
  if (pkSkill != nullptr) {
    kText.Replace(L"#SKILL#", *pkSkill);
    kText.Replace(L"#MAXLEVEL#", std::to_wstring(iGrade + kLevelsAboveGrade));
  }
  return static_cast<const std::wstring&>(kText);
}

void SetText(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkControl = kWindow.GetControl(pcId)) pkControl->VSetText(kText);
}

// VDisable takes the opposite sense, hence the negation. A missing button is passed over.
void EnableUse(XUI::CXUI_Wnd& kWindow, bool bEnable) {
  if (auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(kWindow.GetControl(L"BTN_USE"))) pkButton->VDisable(!bEnable);
}

// The icon keeps its own group; the skill gives its key and picture.
void SetSkillIcon(XUI::CXUI_Wnd* pkWindow, const XUI::tagIconRecord& kSkill, bool bGray) {
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkWindow);
  if (pkIcon == nullptr) return;
  XUI::tagIconRecord kRecord = pkIcon->IconInfo();
  kRecord.key = kSkill.key;
  kRecord.icon = kSkill.icon;
  pkIcon->SetIconInfo(kRecord);
  pkIcon->SetGrayScale(bGray);
}

// Usability is settled first because CurrentLevel needs it: a skill the player's class can't use
// is listed at level 0 and later drawn grey.
SSkillExtendInfo MakeEntry(const CSkillDef& kDef, const CUnit& kPlayer, int32_t iGrade) {
  SSkillExtendInfo kEntry;
  kEntry.usable = IsUsable(kDef, kPlayer);
  kEntry.skillNo = kDef.No();
  kEntry.icon.key = static_cast<uint32_t>(kDef.No());
  kEntry.icon.icon = kDef.GetResNo();
  kEntry.levelText = LevelText(CurrentLevel(kDef, kEntry.usable), iGrade);
  kEntry.classText = ClassText(kDef.GetAbil64(2024));
  kEntry.skillName = DefText(kDef.GetNameNo());
  return kEntry;
}

// The set runs in ascending order and usable skills are pushed to the front, so these end up from
// highest to lowest, followed by the others in ascending order. With 100, 150, 200 and 300, where
// only 150 is unusable, the order is 300, 200, 100, 150. Numbers without a definition are dropped.
void FillEntries(const std::set<int32_t>& kSkills, const CUnit& kPlayer, int32_t iGrade) {
  State().entries.clear();
  for (const int32_t iSkillNo : kSkills) {
    const CSkillDef* pkDef = SkillDef(iSkillNo);
    if (pkDef == nullptr) continue;
    SSkillExtendInfo kEntry = MakeEntry(*pkDef, kPlayer, iGrade);
    if (kEntry.usable) {
      State().entries.push_front(std::move(kEntry));
    } else {
      State().entries.push_back(std::move(kEntry));
    }
  }
}

bool FillList(XUI::CXUI_Wnd& kWindow) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kWindow.GetControl(L"LST_SKILL"));
  if (pkList == nullptr) return false;
  pkList->ClearList();
  int32_t iIndex = 0;
  for (const SSkillExtendInfo& kEntry : State().entries) {
    // The index advances even when a row can't be made, so the index given to each later row still
    // matches its place in entries.
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), iIndex++);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    XUI::CXUI_Wnd& kRow = *pkItem->pWnd;
    SetSkillIcon(kRow.GetControl(L"ICN_SKILL"), kEntry.icon, !kEntry.usable);
    SetText(kRow, L"IMG_SKILL_INFO_BG", kEntry.levelText);
    SetText(kRow, L"SFRM_CLASS", kEntry.classText);
    SetText(kRow, L"SFRM_SKILL", kEntry.skillName);
  }
  return true;
}

// The card's set of skills by its kind; false when the kind has none.
bool CardSkills(int32_t iKind, std::set<int32_t>& kSkills) {
  const auto& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<177>();
  const auto kFound = kTable.find(iKind);
  if (kFound == kTable.end()) return false;
  kSkills.insert(kFound->second.elems.begin(), kFound->second.elems.end());
  return true;
}

// Works from the numbers kept in the state, so it needs neither the card window nor the card in
// the bag. The level is read from the skill tree at this moment, the maximum from the card's
// grade.
void ShowResult() {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const CSkillDef* pkSkill = SkillDef(State().selectedSkill);
  const CItemDef* pkCard = EnhancePlayer::ItemDef(State().cardNo);
  if (pkPlayer == nullptr || pkSkill == nullptr || pkCard == nullptr) return;
  const int32_t iNow = CurrentLevel(*pkSkill, IsUsable(*pkSkill, *pkPlayer));
  const int32_t iGrade = pkCard->GetAbil(5023);
  const std::wstring kName = DefText(pkSkill->GetNameNo());
  XUI::CXUI_Wnd* pkResult = XUI::CXUI_Manager::Instance().Call(kResultId, false, L"");
  if (pkResult != nullptr) {
    SetSkillIcon(pkResult->GetControl(L"ICN_SKILL"), State().selectedIcon, false);
    SetText(*pkResult, L"IMG_SKILL_INFO_BG", LevelText(iNow, iGrade));
    SetText(*pkResult, L"SFRM_TEXT", CardText(790430, iGrade, &kName));
  }
  // Stands outside the window check, so the chat line is written even when the result window could
  // not be opened.
  AddChatLine(kChatModeItem, CardText(790431, iGrade, &kName));
}

}  // namespace

void UseMonsterCard(const SItemPos& kCard) {
  // Stored before the window is filled, because SkillExtendInit takes no card and reads the place
  // from the state.
  State().card = kCard;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(kWindowId, false, L"");
  // A false from SkillExtendInit closes the window again, so an unsuitable card leaves none open.
  if (pkWindow != nullptr && !SkillExtendInit(lwUIWnd(pkWindow))) pkWindow->VClose();
}

// Checks first and fills afterwards: until the item, its use kind, its grade and its skills have
// passed, the title, list and card number stay untouched. A wrong use kind or a kind without
// skills gives a warning, a grade below 1 a message box; a missing player, item or definition
// fails silently.
bool SkillExtendInit(lwUIWnd kWindow) {
  State().request = READY;
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (pkWindow == nullptr || State().card == SItemPos::NullData()) return false;
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kCard;
  if (pkPlayer == nullptr || pkInventory == nullptr || !EnhancePlayer::ItemAt(*pkInventory, State().card, kCard)) {
    return false;
  }
  const CItemDef* pkDef = EnhancePlayer::ItemDef(kCard.ItemNo());
  if (pkDef == nullptr) return false;
  if (pkDef->GetAbil(5019) != kCardUseKind) {
    AddWarnDataTT(790444, false);
    return false;
  }
  const int32_t iGrade = pkDef->GetAbil(5023);
  if (iGrade < 1) {
    ShowTextMsgBox(790432);
    return false;
  }
  std::set<int32_t> kSkills;
  if (!CardSkills(pkDef->GetAbil(5020), kSkills)) {
    AddWarnDataTT(790440, false);
    return false;
  }
  // Must come before CardText, which takes the card's name from this number.
  State().cardNo = kCard.ItemNo();
  SetText(*pkWindow, L"SFRM_TOP", CardText(790429, iGrade, nullptr));
  if (XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"ICN_MONSTER")) {
    pkIcon->SetCustomData(&State().cardNo, sizeof State().cardNo);
  }
  // The button stays off until SelectSkillExtend finds a usable entry.
  EnableUse(*pkWindow, false);
  FillEntries(kSkills, *pkPlayer, iGrade);
  return FillList(*pkWindow);
}

void SelectSkillExtend(lwUIWnd kItem) {
  XUI::CXUI_Wnd* pkItem = kItem.GetWnd();
  int32_t iIndex = -1;
  // The row carries its index as custom data, and -1 stands until it is copied. The range check
  // that follows rejects that as well as an index past the end of entries.
  if (pkItem == nullptr || !pkItem->CopyCustomDataTo(&iIndex, sizeof iIndex)) return;
  if (iIndex < 0 || iIndex >= static_cast<int32_t>(State().entries.size())) return;
  const SSkillExtendInfo& kEntry = State().entries[static_cast<size_t>(iIndex)];
  State().selectedSkill = kEntry.skillNo;
  State().selectedIcon = kEntry.icon;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(kWindowId);
  if (pkWindow == nullptr) return;
  // Clears the mark on every row, so an earlier choice doesn't stay checked beside the new one.
  if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_SKILL"))) {
    for (XUI::tagListItem* pkRow = pkList->FirstItem(); pkRow != nullptr; pkRow = pkList->NextItem(pkRow)) {
      auto* pkMark = pkRow->pWnd != nullptr
                         ? dynamic_cast<XUI::CXUI_CheckButton*>(pkRow->pWnd->GetControl(L"CBTN_SKILL_SLOT"))
                         : nullptr;
      if (pkMark != nullptr) pkMark->SetCheckState(false);
    }
  }
  EnableUse(*pkWindow, kEntry.usable);
}

void DoActionSkillExtend(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  // The window closes only when the request went out; a refused send leaves it open with its
  // selection.
  if (pkWindow != nullptr && SendSkillExtend()) pkWindow->VClose();
}

bool SendSkillExtend() {
  if (State().request == SENT) return false;
  State().request = SENT;
  // The packet holds the card's position and then the skill number in four bytes, so the order of
  // the pushes matters.
  Kt::Stream kPacket(PT_C_M_REQ_SKILL_EXTEND);
  kPacket.Push(State().card);
  kPacket.Push(State().selectedSkill);
  g_kNetwork.SendPacket(kPacket);
  return true;
}

void RecvSkillExtendAnswer(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != PT_M_C_ANS_SKILL_EXTEND) return;
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) {
    NiLogger(8, "[SkillExtendWnd::RecvSkillExtendAnswer] the answer is too short to hold its result");
  } else if (ShowItemResultMessage(iResult)) {
    ShowResult();
  }
  // Reached for a short answer and a refusal as well as a success; otherwise the state would stay
  // at SENT and block further sends.
  State().request = ANSWERED;
}

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "SkillExtendInit", &SkillExtendInit);
  lua_tinker::def(L, "DoActionSkillExtend", &DoActionSkillExtend);
  lua_tinker::def(L, "SelectSkillExtend", &SelectSkillExtend);
}

}  // namespace SkillExtendWnd
