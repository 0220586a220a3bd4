// The dungeon window: one dungeon of the table with its name, days, quest,
// key item, reward and monsters, the difficulty button sets and the story.
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/constellation/ConstellationUI.h"
#include "client/features/constellation/IConstellationWorld.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/Qd2DString.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using constellationui::Child;
using constellationui::SetIconItem;
using constellationui::ShowChild;

// Fills the dungeon window and its difficulty and story windows from the entry table, looking the
// dungeon up by position and difficulty under the current ground. InitDungeonUI picks the first
// position open today and hands it to SetDungeonInfo, which UpdateDungeonInfo also calls when the
// window is open. SetDungeonInfo decides from the dungeon's enable flag which panels are visible
// and leaves their content to the smaller setters. The methods write to windows and change nothing
// in the manager itself.
constexpr int32_t kEnabledInfoText = 401251;
constexpr int32_t kNotOpenPrefixText = 89999;
constexpr int32_t kSundayText = 11010;
constexpr int32_t kSaturday = 6;
constexpr uint16_t kMonsterIconAbil = 50001;
constexpr int32_t kLegendDifficulty = 4;
constexpr int32_t kStoryMargin = 2;
// The order must match wDayOfWeek, where Sunday is 0, because the index is also added to
// kSundayText: WED is 3 and has text 11013.
constexpr const wchar_t* kDayNames[] = {L"SUN", L"MON", L"TUE", L"WED", L"THU", L"FRI", L"SAT"};

int32_t DifficultyWordText(int32_t iDifficulty) {
  switch (iDifficulty) {
    case 1:
      return 3315;
    case 2:
      return 403278;
    case 3:
      return 3031;
    case 4:
      return 50304;
    default:
      return 0;
  }
}

// The day's number, Sunday 0; -1 for a text that names no day.
int32_t DayNumber(const std::wstring& kName) {
  for (int32_t i = 0; i < 7; ++i) {
    if (kName == kDayNames[i]) return i;
  }
  return -1;
}

// A shown panel, filled by the step given, or a hidden one.
template <typename Fill>
void ShowPanel(const XUI::CXUI_Wnd* pkInfo, const wchar_t* pcId, bool bEnable, Fill&& kFill) {
  XUI::CXUI_Wnd* pkPanel = Child(pkInfo, pcId);
  if (pkPanel == nullptr) return;
  pkPanel->VVisible(bEnable);
  // The step runs before this returns, so it may capture the caller's locals by reference. It is
  // skipped for a hidden panel, which keeps its old content.
  if (bEnable) kFill(*pkPanel);
}

}  // namespace

void QdConstellationEnterUIMgr::SetDungeonInfo(XUI::CXUI_Wnd* pkWnd, int32_t iPosition, int32_t iDifficulty) const {
  const tagConstellationDungeon* pkDungeon = FindNowDungeon(iPosition, iDifficulty);
  if (pkDungeon == nullptr || pkWnd == nullptr) return;
  const tagConstellationDungeon& kDungeon = *pkDungeon;
  if (XUI::CXUI_Wnd* pkName = Child(pkWnd, L"FRM_DUNGEON_NAME")) {
    SetDungeonName(pkName, iDifficulty, kDungeon.iName);
  }
  XUI::CXUI_Wnd* pkInfo = Child(pkWnd, L"SFRM_DUNGEON_INFO");
  if (pkInfo == nullptr) return;
  // A disabled dungeon still gets its name above, but the info panels are hidden and
  // FRM_TEXT_NOT_OPEN is shown.
  const bool bEnable = kDungeon.bEnable;
  pkInfo->VSetText(bEnable ? TTW(kEnabledInfoText) : std::wstring());
  for (const wchar_t* pcId : {L"SFRM_BOX_INFO", L"FRM_TEXT_ITEM", L"FRM_TEXT_MONSTER", L"FRM_NEED_ITEM_INFO"}) {
    ShowChild(pkInfo, pcId, bEnable);
  }
  ShowChild(pkInfo, L"FRM_TEXT_NOT_OPEN", !bEnable);
  ShowPanel(pkInfo, L"SFRM_DAY", bEnable, [&](XUI::CXUI_Wnd& kPanel) {
    if (XUI::CXUI_Wnd* pkText = Child(&kPanel, L"FRM_TEXT")) {
      SetDayText(pkText, kDungeon.kCondition.kDayOfWeek, iPosition, iDifficulty);
    }
  });
  ShowPanel(pkInfo, L"FRM_TEXT_QUEST", bEnable, [&](XUI::CXUI_Wnd& kPanel) {
    if (XUI::CXUI_Wnd* pkText = Child(&kPanel, L"FRM_TEXT")) SetQuestText(pkText, kDungeon.kCondition.iQuestNo);
  });
  ShowPanel(pkInfo, L"SFRM_KEY_ITEM", bEnable, [&](XUI::CXUI_Wnd& kPanel) {
    SetIconItem(Child(&kPanel, L"ICN_ITEM"), kDungeon.kCondition.iItemNo);
  });
  // Called directly and not through ShowPanel, because it finds its buttons under pkInfo and
  // switches their visibility itself.
  SetCashKeyItemPanel(pkInfo, bEnable);
  ShowPanel(pkInfo, L"FRM_REWARD", bEnable, [&](XUI::CXUI_Wnd& kPanel) {
    SetIconItem(Child(Child(&kPanel, L"SFRM_REWARD_ITEM"), L"ICN_ITEM"), kDungeon.kReward.iItemNo);
  });
  ShowPanel(pkInfo, L"SFRM_BOX_MONSTER", bEnable,
            [&](XUI::CXUI_Wnd& kPanel) { SetMonsterIcons(&kPanel, kDungeon.kMonsters); });
}

void QdConstellationEnterUIMgr::UpdateDungeonInfo(int32_t iPosition, int32_t iDifficulty) const {
  if (XUI::CXUI_Wnd* pkWnd = constellationui::OpenWindow(L"FRM_CONSTELLATION_DUNGEON")) SetDungeonInfo(pkWnd, iPosition, iDifficulty);
}

void QdConstellationEnterUIMgr::InitDungeonUI(XUI::CXUI_Wnd* pkWnd) const {
  // The lowest open position wins: if 1 and 2 are closed today and 3 is open, 3 is shown. The
  // script receives the same position and difficulty, so its selection agrees with the window.
  // With nothing open, neither is touched.
  for (int32_t iPosition = 1; iPosition <= kLastPosition; ++iPosition) {
    if (!IsInDay(iPosition)) continue;
    const int32_t iDifficulty = GetDefaultDifficulty(iPosition);
    SetDungeonInfo(pkWnd, iPosition, iDifficulty);
    CallScript("SetSelectedConstellationDungeon", iPosition, iDifficulty);
    return;
  }
}

void QdConstellationEnterUIMgr::SetDungeonName(XUI::CXUI_Wnd* pkWnd, int32_t iDifficulty, int32_t iNameNo) {
  const int32_t iWord = DifficultyWordText(iDifficulty);
  // A difficulty outside 1 to 4 has no word and leaves empty brackets after the name.
  pkWnd->VSetText(TTW(iNameNo) + L"(" + (iWord != 0 ? TTW(iWord) : std::wstring()) + L")");
}

// Appends to kOut, so the caller passes an empty string. The list's own order is kept: SUN and SAT
// give texts 11010 and 11016 with a slash between them.
void QdConstellationEnterUIMgr::MakeDayNames(const std::vector<std::wstring>& kDays, std::wstring& kOut) {
  size_t uiLeft = kDays.size();
  for (const std::wstring& kDay : kDays) {
    const int32_t iDay = DayNumber(kDay);
    if (iDay < 0) continue;
    kOut += TTW(kSundayText + iDay);
    if (--uiLeft > 0) kOut += L"/";
  }
}

void QdConstellationEnterUIMgr::SetDayText(XUI::CXUI_Wnd* pkWnd, const std::vector<std::wstring>& kDays,
                                           int32_t iPosition, int32_t iDifficulty) const {
  // Cleared first, so the line is blank when there is no world or no such dungeon.
  pkWnd->VSetText(std::wstring());
  if (!World().HasWorld() || FindDungeon(World().GetMapNo(), iPosition, iDifficulty) == nullptr) return;
  win32::SYSTEMTIME kNow{};
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&kNow);
  std::wstring kJoined;
  MakeDayNames(kDays, kJoined);
  const int32_t iToday = kNow.wDayOfWeek;
  const bool bWeekend = iToday == 0 || iToday == kSaturday;
  // The joined text is compared with today's name to decide on the prefix. On day 3 a list of just
  // WED equals text 11013 and stays plain, while a list of just THU gets the prefix. A SUN and SAT
  // list can't equal a single day's name, so on day 0 or 6 it is compared with itself and stays
  // plain.
  const std::wstring kCompare = kDays.size() == 2 && bWeekend ? kJoined : TTW(kSundayText + iToday);
  pkWnd->VSetText(kCompare == kJoined ? kJoined : TTW(kNotOpenPrefixText) + kJoined);
}

void QdConstellationEnterUIMgr::SetQuestText(XUI::CXUI_Wnd* pkWnd, int32_t iQuestNo) {
  IQuestPort* pkQuests = Ports().quest;
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  const CUnit* pkPlayer = constellationui::PlayerUnit();
  const QdMyQuest* pkMine = pkPlayer != nullptr ? pkPlayer->GetMyQuest() : nullptr;
  int32_t iTitleNo = 0;
  // If one of these fails, the old text stays. GetQuestTitleNo has to succeed before iTitleNo is
  // used below.
  if (pkQuests == nullptr || pkQuests->GetQuest(iQuestNo) == nullptr || pkMine == nullptr ||
      kTables.Table<tablepos::kDefQuestReward>().count(tagTBL_KEY<int>(iQuestNo)) == 0 ||
      !pkQuests->GetQuestTitleNo(iQuestNo, iTitleNo)) {
    return;
  }
  std::wstring kText;
  // The prefix marks a quest the player has neither finished nor in progress; in either of those
  // states the title stands alone.
  if (!pkMine->IsEndQuest(iQuestNo) && !pkMine->IsIngQuest(iQuestNo)) kText = TTW(kNotOpenPrefixText);
  kText += TTW(iTitleNo);
  if (TextNumberDisplay().TextDebug()) kText += L" (" + std::to_wstring(iQuestNo) + L")";
  pkWnd->VSetText(kText);
}

// Each icon found takes the next monster, and a monster without a definition or icon number still
// uses up its place. With five icons and three monsters, the second lacking an icon number, icons
// 0 and 2 are shown and 1, 3 and 4 hidden. Monsters beyond the last icon are left out.
void QdConstellationEnterUIMgr::SetMonsterIcons(XUI::CXUI_Wnd* pkBox, const std::vector<int32_t>& kMonsters) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(Child(pkBox, L"BLD_MON"));
  if (pkBuilder == nullptr) return;
  const int32_t iCount = pkBuilder->CountX();
  const CMonsterDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr();
  size_t uiNext = 0;
  for (int32_t i = 0; i < iCount; ++i) {
    auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(Child(pkBox, (L"ICN_MON" + std::to_wstring(i)).c_str()));
    // Skipped before a monster is taken, so a missing icon does not cost the list an entry.
    if (pkIcon == nullptr) continue;
    bool bShown = false;
    if (uiNext < kMonsters.size()) {
      const int32_t iMonster = kMonsters[uiNext++];
      const CMonsterDef* pkDef = kDefs.GetDef(iMonster);
      const int32_t iIcon = pkDef != nullptr ? pkDef->GetAbil(kMonsterIconAbil) : 0;
      if (iIcon != 0) {
        pkIcon->SetCustomData(&iIcon, sizeof iIcon);
        // The record is read, given the monster's number and written back, so its other fields
        // keep their values.
        XUI::CXUI_Icon::IconRecord kRecord = pkIcon->IconInfo();
        kRecord.key = static_cast<uint32_t>(iMonster);
        pkIcon->SetIconInfo(kRecord);
        bShown = true;
      }
    }
    pkIcon->VVisible(bShown);
  }
}

void QdConstellationEnterUIMgr::SetLevelRangeText(XUI::CXUI_Wnd* pkWnd, int32_t iMin, int32_t iMax) {
  // Null is accepted, so callers can pass the result of a child lookup directly.
  if (pkWnd != nullptr) pkWnd->VSetText(std::to_wstring(iMin) + L" ~ " + std::to_wstring(iMax));
}

void QdConstellationEnterUIMgr::SetStoryText(XUI::CXUI_Wnd* pkStory, int32_t iTextNo) {
  XUI::CXUI_List* pkList = constellationui::ChildList(pkStory, L"LST_CONSTELLATION_STORY");
  if (pkList == nullptr) return;
  pkList->ClearList();
  XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  XUI::CXUI_Wnd& kLine = *pkItem->pWnd;
  // The text must be in place before it is measured, since the line's height comes from it: a text
  // 40 high gives a line of 42. The width is kept.
  kLine.VSetText(TTW(iTextNo));
  const POINT2 kSize = Qd2DString::CalcTextSize(kLine.StyleText(), -1, false);
  kLine.SetSize(kLine.Width(), kSize.y + kStoryMargin, true);
}

void QdConstellationEnterUIMgr::DifficultyName(int32_t iPosition, int32_t iDifficulty) const {
  const tagConstellationDungeon* pkDungeon = FindNowDungeon(iPosition, iDifficulty);
  if (pkDungeon == nullptr) return;
  // The button set depends on whether the position has difficulty 4 at all, not on the difficulty
  // asked for.
  XUI::CXUI_Wnd* pkSet = constellationui::OpenWindow(GetDifficultyLegend(iPosition) ? L"FRM_BTNSET_DIFFICULTY_LEGEND"
                                                                      : L"FRM_BTNSET_DIFFICULTY");
  if (pkSet == nullptr) return;
  if (XUI::CXUI_Wnd* pkName = Child(pkSet, L"FRM_DUNGEON_NAME_DIFFICULTY")) {
    SetDungeonName(pkName, iDifficulty, pkDungeon->iName);
  }
  SetLevelRangeText(Child(pkSet, L"FRM_LEVEL"), pkDungeon->kCondition.iMinLevel, pkDungeon->kCondition.iMaxLevel);
  // Labels count from 0 and difficulties from 1, so FRM_LEVEL0 takes difficulty 1. The loop ends
  // at the first missing difficulty and leaves the later labels as they are.
  for (int32_t i = 0; i < 4; ++i) {
    const tagConstellationDungeon* pkLevel = FindNowDungeon(iPosition, i + 1);
    if (pkLevel == nullptr) break;
    SetLevelRangeText(Child(pkSet, (L"FRM_LEVEL" + std::to_wstring(i)).c_str()), pkLevel->kCondition.iMinLevel,
                      pkLevel->kCondition.iMaxLevel);
  }
}

void QdConstellationEnterUIMgr::DifficultyStory(int32_t iPosition, int32_t iDifficulty) const {
  const tagConstellationDungeon* pkDungeon = FindNowDungeon(iPosition, iDifficulty);
  XUI::CXUI_Wnd* pkStory = constellationui::OpenWindow(L"SFRM_CONSTELLATION_STORY");
  // Both are needed; otherwise the story already shown stays.
  if (pkDungeon != nullptr && pkStory != nullptr) SetStoryText(pkStory, pkDungeon->iDescription);
}

bool QdConstellationEnterUIMgr::GetDifficultyLegend(int32_t iPosition) const {
  return FindNowDungeon(iPosition, kLegendDifficulty) != nullptr;
}
