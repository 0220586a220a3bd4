// The mission screen's forms: the player's block with its digits, shares,
// bars and bonus marks, the bonus and coin panel, the other members'
// blocks, the ranking block and the numbers that count up in them.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "base/memory/TSingleton.h"
#include "client/features/missionresult/IResultWorld.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/features/quest/QuestRewardImage.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIMissionItemGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "platform/crt/Format.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/quest/MissionLevelRange.h"
#include "rules/quest/tagQuestReward.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

constexpr int32_t kMissionMembers = 4;
constexpr int32_t kMissionBonusMarks = 9;
constexpr int32_t kMissionBonusIcons = 4;
constexpr int32_t kMissionLevelText = 224;
constexpr int32_t kMissionNoMemberText = 401040;
constexpr int32_t kMissionPercentText = 401049;
constexpr int32_t kMissionHitText = 401050;
constexpr int32_t kMissionCoinText = 401054;
constexpr int32_t kMissionResultItemText = 401063;
constexpr int32_t kMissionClassTextBase = 30000;
constexpr uint32_t kMissionMarkOffColour = 0xFF5E5E5E;
constexpr int32_t kMissionHitValue = 3;
constexpr int32_t kMissionTotalScoreValue = 7;
// The level-range indices the mission level table holds.
constexpr int32_t kMissionLastRangeIndex = 6;

// A null parent gives null, so lookups can be nested without a test at each level.
XUI::CXUI_Wnd* ResultFormChild(const XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return pkParent != nullptr ? pkParent->GetControl(kId) : nullptr;
}

// The number is appended to the id as it is. Some windows count from 0 (digits, cursors) and
// others from 1 (names, scores), and the caller has to pass the right one.
XUI::CXUI_Wnd* NumberedResultChild(const XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, int32_t n) {
  return ResultFormChild(pkParent, pcId + std::to_wstring(n));
}

void SetResultText(XUI::CXUI_Wnd* pkWnd, const std::wstring& kText) {
  if (pkWnd != nullptr) pkWnd->VSetText(kText);
}

void ShowResultWnd(XUI::CXUI_Wnd* pkWnd, bool bShow) {
  if (pkWnd != nullptr) pkWnd->VVisible(bShow);
}

std::wstring FormattedNumberText(int32_t iTextNo, int32_t iValue) { return FormatTTW(iTextNo, 0, iValue); }

std::wstring MissionMemberTitle(const tagMissionMemberResult& kMember) {
  return TTW(kMissionLevelText) + L". " + std::to_wstring(kMember.iMemberNo) + L" " + kMember.kName;
}

std::wstring MissionDefString(int32_t iNumber) {
  const wchar_t* pcText = nullptr;
  return GetDefString(iNumber, pcText) && pcText != nullptr ? std::wstring(pcText) : std::wstring();
}

// A null window or one that is not an animated bar is passed over, since the cast then gives null.
void SetResultBar(XUI::CXUI_Wnd* pkWnd, int32_t iValue, int32_t iMax) {
  if (auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(pkWnd)) {
    pkBar->SetMax(iMax);
    pkBar->SetNow(iValue);
  }
}

// The member's reward item, an empty one past the last.
QdBase_Item MemberRewardItem(const tagMissionMemberResult& kMember, int32_t iIndex) {
  // This test must come first, because stepping an iterator past the end is undefined. Callers
  // pass indices from 0 up.
  if (iIndex >= static_cast<int32_t>(kMember.kItems.size())) return QdBase_Item();
  return *std::next(kMember.kItems.begin(), iIndex);
}

// The mission definition's level range of the index, an index above the
// last counting as the last; 0 without it.
std::pair<int32_t, int32_t> MissionLevelRange(int32_t iMissionNo, int32_t iRangeIndex) {
  int32_t iMin = 0;
  int32_t iMax = 0;
  // On a failed lookup the zero pair is returned instead of whatever the call left in the two
  // variables. A range index of 9 is looked up as 6.
  if (iMissionNo < 1 || !GetMissionLevelRange(iMissionNo, std::min(iRangeIndex, kMissionLastRangeIndex), iMin, iMax))
    return {0, 0};
  return {iMin, iMax};
}

}  // namespace

bool QdMissionComplete::GetMyMember(tagMissionMemberResult& kOut) const {
  // The sign is tested before the cast, as -1 would turn into a huge index.
  return m_iMyIndex >= 0 && m_kResult.GetMember(static_cast<size_t>(m_iMyIndex), kOut);
}

// Both modes end with a zero clear time and all nine bonus marks off. Without bInitial the player
// must be found among the members first; otherwise the result is false and nothing has been
// touched.
bool QdMissionComplete::FillMyInfo(XUI::CXUI_Wnd* pkForm, bool bInitial) {
  XUI::CXUI_Wnd* pkInfo = ResultFormChild(pkForm, L"FRM_MY_INFO");
  if (pkInfo == nullptr) return false;
  if (!bInitial) {
    tagMissionMemberResult kMine;
    if (!GetMyMember(kMine)) return false;
  } else {
    // The three digits of the total start hidden on cell 1, the picture of 0, until ShowTotalDigit
    // reveals them one by one.
    for (int32_t d = 0; d < 3; ++d) {
      XUI::CXUI_Wnd* pkDigit = NumberedResultChild(pkInfo, L"FRM_MISSION_TOTAL1_MIN", d);
      ShowResultWnd(pkDigit, false);
      if (pkDigit != nullptr) pkDigit->SetUVIndex(1);
    }
    for (int32_t j = 0; j < kMissionMembers; ++j) {
      tagMissionMemberResult kMember;
      const bool bExists = m_kResult.GetMember(static_cast<size_t>(j), kMember);
      // Name and score windows count from 1 and cursors from 0, hence j + 1 here and j below. A
      // slot without a member gets the substitute text and a blank score.
      SetResultText(NumberedResultChild(pkInfo, L"FRM_MISSION_MEMBER_NAME_TEXT", j + 1), bExists ? kMember.kName : TTW(kMissionNoMemberText));
      // With m_iMyIndex at -1 no slot matches and no cursor is shown.
      ShowResultWnd(NumberedResultChild(pkInfo, L"FRM_MISSION_MEMBER_CURSOR", j), bExists && j == m_iMyIndex);
      SetResultText(NumberedResultChild(pkInfo, L"FRM_MISSION_MEMBER_SCORE_TEXT", j + 1),
              bExists ? FormattedNumberText(kMissionPercentText, 0) : std::wstring());
    }
    SetResultBar(ResultFormChild(pkInfo, L"BAR_XP"), 0, 120);
    for (const wchar_t* pcBar : {L"ANI_MY_SENSE", L"ANI_MY_ABILITY"}) {
      XUI::CXUI_Wnd* pkBar = ResultFormChild(pkInfo, pcBar);
      ShowResultWnd(pkBar, false);
      SetResultText(pkBar, FormattedNumberText(kMissionPercentText, 0));
      SetResultBar(pkBar, 0, 100);
    }
    SetResultText(ResultFormChild(pkInfo, L"FRM_HIT_NUM"),
            FormattedNumberText(kMissionHitText, SaturatedAbs(m_kResult.GetFirstBlockValue(kMissionHitValue))));
    SetResultText(ResultFormChild(pkInfo, L"FRM_MISSION_BONUSEXP_NUM"), L"0");
  }
  FormatClearTime(ResultFormChild(pkInfo, L"FRM_TIME_NUM"), 0);
  // Takes pkForm and not pkInfo, because SetBonusMark looks up FRM_MY_INFO itself.
  for (int32_t k = 0; k < kMissionBonusMarks; ++k) SetBonusMark(k, pkForm, kMissionMarkOffColour, std::wstring(), std::wstring(), false);
  return true;
}

// Scores count from 0 up to the 32-bit limit, so the sums cannot overflow.
std::array<int32_t, 4> QdMissionComplete::GetScoreShares() const {
  // The scores are held in 64 bits: four of them at the 32-bit limit, times 100, still fit.
  std::array<int64_t, kMissionMembers> ai64Scores{};
  std::array<int32_t, kMissionMembers> aiShares{};
  int64_t i64Sum = 0;
  int32_t iLast = -1;
  for (int32_t i = 0; i < kMissionMembers; ++i) {
    tagMissionMemberResult kMember;
    if (!m_kResult.GetMember(static_cast<size_t>(i), kMember)) continue;
    ai64Scores[i] = std::clamp<int64_t>(kMember.i64Value, 0, INT_MAX);
    i64Sum += ai64Scores[i];
    // Remembers the last member that exists, who need not be in the last slot; he takes the
    // rounding remainder below.
    iLast = i;
  }
  // With nothing scored all shares stay 0. This also guards the division and the use of iLast,
  // which is set whenever the sum is above 0.
  if (i64Sum == 0) return aiShares;
  int32_t iShared = 0;
  for (int32_t i = 0; i < kMissionMembers; ++i) {
    aiShares[i] = static_cast<int32_t>(ai64Scores[i] * 100 / i64Sum);
    iShared += aiShares[i];
  }
  // The divisions round down, so the shares can add up to less than 100 and the last member gets
  // the rest: scores 1, 1 and 1 give 33 each, 99 together, and the third becomes 34.
  aiShares[iLast] += iShared > 99 ? 0 : 100 - iShared;
  return aiShares;
}

bool QdMissionComplete::SetMemberShare(XUI::CXUI_Wnd* pkForm, int32_t iIndex) {
  XUI::CXUI_Wnd* pkInfo = ResultFormChild(pkForm, L"FRM_MY_INFO");
  if (pkInfo == nullptr) return false;
  tagMissionMemberResult kMember;
  // The range test protects both the cast and the lookup in the four shares below.
  const bool bExists = iIndex >= 0 && iIndex < kMissionMembers && m_kResult.GetMember(static_cast<size_t>(iIndex), kMember);
  XUI::CXUI_Wnd* pkShare = NumberedResultChild(pkInfo, L"FRM_MISSION_MEMBER_SCORE_TEXT", iIndex + 1);
  // A slot without a member is blanked without a sound, and the result is still true because the
  // form was there.
  if (!bExists) {
    SetResultText(pkShare, std::wstring());
    return true;
  }
  // All four shares are worked out again for each member shown, so the separate reveals agree with
  // each other and with the remainder given to the last member.
  SetResultText(pkShare, FormattedNumberText(kMissionPercentText, GetScoreShares()[iIndex]));
  PlayResultSound("Mission_Clear03");
  return true;
}

bool QdMissionComplete::ShowTotalDigit(XUI::CXUI_Wnd* pkForm, int32_t iPart) {
  // Digit d is picture cell d + 1, and part 2, 3 or 4 goes to window 0, 1 or 2. A total of 257
  // gives cells 3, 6 and 8. The hundreds are not cut to one digit, so one digit per window needs a
  // total from 0 to 999.
  const int32_t iTotal = m_kResult.GetFirstBlockValue(kMissionTotalScoreValue);
  int32_t iCell = 0;
  switch (iPart) {
    case 2:
      iCell = iTotal / 100 + 1;
      break;
    case 3:
      iCell = iTotal % 100 / 10 + 1;
      break;
    case 4:
      iCell = iTotal % 10 + 1;
      break;
    default:
      return false;
  }
  XUI::CXUI_Wnd* pkDigit = NumberedResultChild(ResultFormChild(pkForm, L"FRM_MY_INFO"), L"FRM_MISSION_TOTAL1_MIN", iPart - 2);
  if (pkDigit == nullptr) return false;
  pkDigit->VVisible(true);
  pkDigit->SetUVIndex(iCell);
  pkDigit->SetInvalidate(true);
  PlayResultSound("Mission_Clear02");
  return true;
}

bool QdMissionComplete::SetBonusMark(int32_t iIndex, XUI::CXUI_Wnd* pkForm, uint32_t uiColour,
                                     const std::wstring& kImagePath, const std::wstring& /*kText*/,
                                     bool bPointVisible) {
  XUI::CXUI_Wnd* pkInfo = ResultFormChild(pkForm, L"FRM_MY_INFO");
  if (pkInfo == nullptr) return false;
  // iIndex counts from 0 and the windows from 1. The mark and its point window are looked up
  // separately, so one may be missing without stopping the other.
  if (XUI::CXUI_Wnd* pkMark = NumberedResultChild(pkInfo, L"FRM_MISSION_BONUS_", iIndex + 1)) {
    pkMark->SetFontColor(uiColour);
    pkMark->SetDefaultImgName(kImagePath);
  }
  ShowResultWnd(NumberedResultChild(pkInfo, L"FRM_MISSION_BONUS_POINT", iIndex + 1), bPointVisible);
  return true;
}

bool QdMissionComplete::FillMyInfoNext(XUI::CXUI_Wnd* pkForm, bool bClear) {
  if (pkForm == nullptr) return false;
  // Without bClear nothing is written; the result only tells whether the player is among the
  // members.
  if (!bClear) {
    tagMissionMemberResult kMine;
    return GetMyMember(kMine);
  }
  const uint8_t aucNone[4] = {};
  for (int32_t i = 0; i < kMissionBonusIcons; ++i) {
    if (XUI::CXUI_Wnd* pkIcon = ResultFormChild(NumberedResultChild(pkForm, L"SFRM_BONUS", i), L"IMG_BONUS")) {
      pkIcon->SetCustomData(aucNone, sizeof(aucNone));
      pkIcon->SetDefaultImgName(std::wstring());
    }
  }
  pkForm->SetInvalidate(true);
  ShowCoinPanel(*pkForm);
  return true;
}

void QdMissionComplete::ShowCoinPanel(XUI::CXUI_Wnd& kForm) const {
  XUI::CXUI_Wnd* pkForm = &kForm;
  // A mission type other than 0 enables BTN_QS, sets the first coin text to 0 and hides
  // FRM_COIN_TEXT2; type 0 does the opposite and shows the record's value in the first text.
  const bool bTyped = m_kResult.GetMissionType() != 0;
  if (XUI::CXUI_Wnd* pkQuest = ResultFormChild(pkForm, L"BTN_QS")) {
    pkQuest->VVisible(true);
    pkQuest->SetEnable(bTyped);
  }
  XUI::CXUI_Wnd* pkCoin = ResultFormChild(pkForm, L"SFRM_GADACOIN");
  ShowResultWnd(pkCoin, false);
  // The picture gets an empty item although its frame is hidden, so that an earlier coin item does
  // not reappear when the frame is shown again.
  if (XUI::CXUI_Wnd* pkCoinImage = ResultFormChild(pkCoin, L"IMG_GADACOIN")) lwUIWnd(pkCoinImage).SetCustomDataAsSItem(QdBase_Item());
  SetResultText(ResultFormChild(pkForm, L"FRM_COIN_TEXT0"),
          FormattedNumberText(kMissionCoinText, bTyped ? 0 : SaturatedAbs(m_kResult.GetCoinValue2())));
  SetResultText(ResultFormChild(pkForm, L"FRM_COIN_TEXT1"), FormattedNumberText(kMissionCoinText, SaturatedAbs(m_kResult.GetCoinValue1())));
  ShowResultWnd(ResultFormChild(pkForm, L"FRM_COIN_TEXT2"), !bTyped);
  ShowResultWnd(ResultFormChild(pkForm, L"SFRM_EXIT_BG"), false);
}

// The member's reward items as item icons, empty ones past the last.
void QdMissionComplete::ShowMemberItems(XUI::CXUI_Wnd* pkBlock, const tagMissionMemberResult& kMember) {
  // All four icons are written whatever the number of items, which clears leftovers: a member with
  // 2 items fills icons 0 and 1 and empties 2 and 3.
  for (int32_t j = 0; j < kMissionBonusIcons; ++j) {
    XUI::CXUI_Wnd* pkIcon = ResultFormChild(NumberedResultChild(pkBlock, L"SFRM_BONUS", j), L"IMG_BONUS");
    if (pkIcon == nullptr) continue;
    // The item has to be stored in the window first, because the drawing call below receives
    // nothing but the window.
    lwUIWnd(pkIcon).SetCustomDataAsSItem(MemberRewardItem(kMember, j));
    UIMissionItemGlobals::DrawMissionRewardItem(lwUIWnd(pkIcon));
  }
}

// The title for a member above level 0, the grade for a known GUID.
void QdMissionComplete::ShowMemberTitle(XUI::CXUI_Wnd* pkBlock, const tagMissionMemberResult& kMember) {
  // Needs a block that exists; both callers skip missing ones. Title and grade are decided
  // separately, so a member can have one without the other.
  pkBlock->VSetText(kMember.iMemberNo > 0 ? MissionMemberTitle(kMember) : std::wstring());
  XUI::CXUI_Wnd* pkGrade = ResultFormChild(pkBlock, L"IMG_RANK_CHAR");
  const bool bGrade = kMember.kCharGuid.IsNotNull();
  ShowResultWnd(pkGrade, bGrade);
  if (bGrade && pkGrade != nullptr) pkGrade->SetUVIndex(kMember.byRankGrade);
}

bool QdMissionComplete::FillOtherMembers(XUI::CXUI_Wnd* pkForm, bool bClear) {
  if (pkForm == nullptr) return false;
  // n numbers the blocks and i the members, and they part at the player: with the player at index
  // 1, members 0, 2 and 3 go to blocks 0, 1 and 2.
  int32_t n = 0;
  for (int32_t i = 0; i < kMissionMembers; ++i) {
    if (i == m_iMyIndex) continue;
    // Filling stops at the member count, whereas clearing goes through all slots so that blocks of
    // a larger earlier group are emptied too.
    if (!bClear && n >= m_iMemberCount) break;
    XUI::CXUI_Wnd* pkBlock = NumberedResultChild(pkForm, L"FRM_OTHER_INFO", n);
    // Counted before the null test, so a missing window does not shift the members after it into
    // the wrong blocks.
    ++n;
    if (pkBlock == nullptr) continue;
    tagMissionMemberResult kMember;
    if (!bClear) {
      m_kResult.GetMember(static_cast<size_t>(i), kMember);
      ShowMemberItems(pkBlock, kMember);
    } else {
      for (int32_t j = 0; j < kMissionBonusIcons; ++j) {
        XUI::CXUI_Wnd* pkIcon = ResultFormChild(NumberedResultChild(pkBlock, L"SFRM_BONUS", j), L"IMG_BONUS");
        if (pkIcon == nullptr) continue;
        pkIcon->ClearCustomData();
        UIMissionItemGlobals::DrawMissionRewardItem(lwUIWnd(pkIcon));
      }
    }
    ShowMemberTitle(pkBlock, kMember);
  }
  return true;
}

void QdMissionComplete::RefreshOtherMember(XUI::CXUI_Wnd* pkForm, const Kt::GUID& kGuid) {
  if (pkForm == nullptr) return;
  int32_t n = 0;
  // Skipping the player and counting the blocks must stay as in FillOtherMembers, or a member's
  // items would land in someone else's block. The titles are redrawn for each member found, the
  // items just for the matching GUID.
  for (int32_t i = 0; i < kMissionMembers && n < m_iMemberCount; ++i) {
    if (i == m_iMyIndex) continue;
    XUI::CXUI_Wnd* pkBlock = NumberedResultChild(pkForm, L"FRM_OTHER_INFO", n);
    ++n;
    tagMissionMemberResult kMember;
    if (pkBlock == nullptr || !m_kResult.GetMember(static_cast<size_t>(i), kMember)) continue;
    if (kMember.kCharGuid == kGuid) ShowMemberItems(pkBlock, kMember);
    ShowMemberTitle(pkBlock, kMember);
  }
}

bool QdMissionComplete::FillTopRank(XUI::CXUI_Wnd* pkForm) {
  XUI::CXUI_Wnd* pkRank = ResultFormChild(pkForm, L"FRM_RANK");
  if (pkRank == nullptr) return false;
  if (XUI::CXUI_Wnd* pkName = ResultFormChild(pkRank, L"FRM_MISSION_TEXT"))
    SetFitTextToWnd(pkName, MissionDefString(m_kResult.GetMissionNo()), L"...", 0);
  // Range index 2 shows stars 0 to 2, and an index above 6 stops at star 6. Stars beyond the index
  // are left as they are.
  const int32_t iStars = std::min(m_kResult.GetLevelRangeIndex(), kMissionLastRangeIndex);
  for (int32_t s = 0; s <= iStars; ++s) ShowResultWnd(NumberedResultChild(pkRank, L"IMG_STAR", s), true);
  const auto& kEntries = m_kResult.GetEntries();
  // An empty ranking is no failure: the name and the stars are set by now, and the record fields
  // keep their contents.
  if (kEntries.empty()) return true;
  // The first entry is taken as the best without a comparison, so this relies on the order in
  // which the entries are held.
  const tagMissionResultEntry& kBest = kEntries.front();
  SetResultText(ResultFormChild(pkRank, L"FRM_RANK_NUM"), L"1");
  FormatClearTime(ResultFormChild(pkRank, L"FRM_TIME"), kBest.iValue1);
  SetResultText(ResultFormChild(pkRank, L"FRM_POINT"), std::to_wstring(kBest.iValue2));
  SetResultText(ResultFormChild(pkRank, L"FRM_LEVEL"), std::to_wstring(kBest.iValue3));
  SetResultText(ResultFormChild(pkRank, L"FRM_CLASS"), TTW(kMissionClassTextBase + kBest.byFlag));
  SetResultText(ResultFormChild(pkRank, L"FRM_NAME"), kBest.kText1);
  SetResultText(ResultFormChild(pkRank, L"FRM_MEMO"), kBest.kText2);
  return true;
}

// A negative time shows as 0.
bool QdMissionComplete::FormatClearTime(XUI::CXUI_Wnd* pkWnd, int64_t i64Milliseconds) {
  if (pkWnd == nullptr) return false;
  // 3725000 ms are 3725 seconds and show as 01:02:05. The hours do not wrap at 24. The casts below
  // matter, because a printf-style format reads each argument in the size its specifier names.
  const int64_t i64Seconds = std::max<int64_t>(i64Milliseconds, 0) / 1000;
  pkWnd->VSetText(crt::Format(L"%02I64d:%02d:%02d", i64Seconds / 3600, static_cast<int32_t>(i64Seconds / 60 % 60),
                              static_cast<int32_t>(i64Seconds % 60)));
  return true;
}

void QdMissionComplete::ShowResultItem(int32_t iItemNo, int32_t iCount) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  // Tested before the window is activated, so an unknown item opens no empty window.
  if (pkDef == nullptr) return;
  XUI::CXUI_Wnd* pkWnd = XUI::CXUI_Manager::Instance().Activate(L"FRM_MISSION_RESULT_ITEM", false, L"");
  if (pkWnd == nullptr) return;
  const wchar_t* pcName = nullptr;
  // Without a name the window keeps its text, and the icon is still filled in below.
  if (GetDefString(pkDef->GetNameNo(), pcName) && pcName != nullptr)
    pkWnd->VSetText(FormatTTW(kMissionResultItemText, 0, iCount, pcName));
  XUI::CXUI_Wnd* pkIcon = ResultFormChild(pkWnd, L"ICN_ITEM");
  if (pkIcon == nullptr) return;
  // The entry is built for a single item; the real count appears in the text alone.
  const QuestRewardEntry kEntry = QuestRewardEntryOf(tagQuestRewardItem(iItemNo, 1));
  pkIcon->SetCustomData(kEntry.data(), kEntry.size());
  OnCallQuestRewardItemImage(lwUIWnd(pkIcon));
  pkIcon->SetScale(1.5f);
}

bool QdMissionComplete::AddNumberAni(const std::wstring& kWndId, int32_t iTarget, float fDuration, float fDelay,
                                     bool bCountUp) {
  const IResultWorld* pkWorld = ResultWorld();
  if (pkWorld == nullptr || !pkWorld->IsLoaded()) return false;
  SResultNumberAni kAni;
  kAni.fStartTime = pkWorld->GetAccumTime();
  kAni.fDuration = fDuration;
  kAni.iTarget = iTarget;
  // A number counting up starts from 0, any other starts at its target. The start time is the
  // world's clock, so the same clock has to drive the update.
  kAni.iCurrent = bCountUp ? 0 : iTarget;
  kAni.bCountUp = bCountUp;
  kAni.kWndId = kWndId;
  kAni.fDelay = fDelay;
  // The window id is the key and emplace does not overwrite: a second call for the same window
  // returns false and leaves the first count running.
  return m_kNumberAnis.emplace(kWndId, kAni).second;
}

// An unknown window gives 0, the same as a count that has not moved yet, so the value does not
// tell whether an animation exists.
float QdMissionComplete::GetNumberAniValue(const std::wstring& kWndId) const {
  const auto kAni = m_kNumberAnis.find(kWndId);
  return kAni != m_kNumberAnis.end() ? static_cast<float>(kAni->second.iCurrent) : 0.0f;
}

int32_t QdMissionComplete::GetMissionMinLevel(int32_t iMissionNo, int32_t iRangeIndex) {
  return MissionLevelRange(iMissionNo, iRangeIndex).first;
}

int32_t QdMissionComplete::GetMissionMaxLevel(int32_t iMissionNo, int32_t iRangeIndex) {
  return MissionLevelRange(iMissionNo, iRangeIndex).second;
}

// The larger share takes the point lost to the divisions; equal shares
// stay as they are.
void QdMissionComplete::GetMemberShares(int32_t& iFirst, int32_t& iSecond) const {
  const int32_t* piPair = m_kResult.aiFirstPair;
  const int32_t* piQuad = m_kResult.aiQuad;
  // The first operand is widened before adding, so the sum cannot overflow 32 bits; a negative sum
  // counts as 0.
  const int64_t a = std::max<int64_t>(int64_t{piPair[0]} + piPair[1], 0);
  const int64_t b = std::max<int64_t>(int64_t{piQuad[0]} + piQuad[1] + piQuad[2] + piQuad[3], 0);
  iFirst = iSecond = 0;
  // With both sums at 0 both shares stay 0, and the division below is avoided.
  if (a + b == 0) return;
  iFirst = static_cast<int32_t>(a * 100 / (a + b));
  iSecond = static_cast<int32_t>(b * 100 / (a + b));
  // Each division loses less than one point, so the two shares add up to 99 or 100 and a single
  // point is enough: sums of 1 and 2 give 33 and 66, and the second becomes 67.
  if (iFirst + iSecond >= 100 || iFirst == iSecond) return;
  (iFirst > iSecond ? iFirst : iSecond) += 1;
}
