// The boss screen's result form: the player's panel, the other members'
// blocks and the player's bonus items revealed one by one.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/text/vstring.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/ResultScreenSupport.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMissionItemGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kLevelText = 224;
constexpr int32_t kParticipationText = 401104;
// The form has one icon control for each bonus item a member record may hold, so this count bounds
// the icon loops below.
constexpr int32_t kBonusIcons = SResultMemberInfo::kMaxBonus;
constexpr float kBonusInterval = 0.5f;

// Text 224, the level and the name.
std::wstring MemberTitle(const SResultMemberInfo& kMember) {
  // For level 50 the title is text 224, then ". 50 ", then the name.
  return TTW(kLevelText) + L". " + std::to_wstring(kMember.iLevel) + L" " + kMember.kName;
}

// A null parent gives null, so lookups can be nested and only the innermost result needs a check.
XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkParent, const std::wstring& kId) {
  return pkParent != nullptr ? pkParent->GetControl(kId) : nullptr;
}

// The "FRM_NUM" of the child; a missing one is skipped.
void SetNumber(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkNumber = Child(Child(pkParent, pcId), L"FRM_NUM")) pkNumber->VSetText(kText);
}

void ShowItemIcon(XUI::CXUI_Wnd* pkIcon, const QdBase_Item& kItem) {
  if (pkIcon == nullptr) return;
  // The draw call receives only the window, so the item has to be stored on the icon before it.
  lwUIWnd(pkIcon).SetCustomDataAsSItem(kItem);
  UIMissionItemGlobals::DrawMissionRewardItem(lwUIWnd(pkIcon));
}

}  // namespace

// Without the player among the members the panel shows the empty record.
bool QdBossComplete::FillMyInfo(XUI::CXUI_Wnd* pkForm, bool bClear) {
  // A null form ends here as well, because Child passes the null on. This is the only failure
  // reported; missing icons or number fields are skipped and the result is still true.
  XUI::CXUI_Wnd* pkPanel = Child(pkForm, L"SFRM_MY_INFO");
  if (pkPanel == nullptr) return false;
  if (bClear) {
    // Each icon's stored data is overwritten with four zero bytes before it is redrawn, so an item
    // left from an earlier result is not drawn again.
    const uint8_t aucNone[4] = {};
    for (int32_t i = 0; i < kBonusIcons; ++i) {
      XUI::CXUI_Wnd* pkIcon = Child(Child(pkPanel, L"FRM_ITEM_SDW"), L"IMG_BONUS" + std::to_wstring(i));
      if (pkIcon == nullptr) continue;
      pkIcon->SetCustomData(aucNone, sizeof(aucNone));
      UIMissionItemGlobals::DrawMissionRewardItem(lwUIWnd(pkIcon));
    }
    pkPanel->SetInvalidate(true);
  }
  // A clear, an index of -1 and an index beyond the array all end in a default record, so the
  // texts below are written in every case and no old numbers stay on the panel.
  const bool bMine = !bClear && m_iMyIndex >= 0 && m_iMyIndex < kBoxCount;
  const SResultMemberInfo kMember = bMine ? m_akMembers[m_iMyIndex] : SResultMemberInfo();
  pkPanel->VSetText(MemberTitle(kMember));
  SetNumber(pkPanel, L"FRM_NORMAL", std::to_wstring(kMember.iNormal));
  SetNumber(pkPanel, L"FRM_STRENGTH", std::to_wstring(kMember.iStrength));
  SetNumber(pkPanel, L"FRM_CRACK", std::to_wstring(kMember.iCrack));
  if (XUI::CXUI_Wnd* pkExp = Child(pkPanel, L"SFRM_EXP")) {
    SetNumber(pkExp, L"FRM_TOTAL_EXP", std::to_wstring(kMember.iTotalExp));
    SetNumber(pkExp, L"FRM_CLEAR_EXP", std::to_wstring(kMember.iClearExp));
  }
  return true;
}

// The blocks are numbered from 0 in the members' order, the player skipped.
bool QdBossComplete::FillOtherInfo(XUI::CXUI_Wnd* pkForm, bool bClear) {
  XUI::CXUI_Wnd* pkPanel = Child(pkForm, L"SFRM_OTHER_INFO");
  if (pkPanel == nullptr) return false;
  int32_t n = 0;
  // j walks the member records and n the form's blocks. With four members and the player at index
  // 1, records 0, 2 and 3 fill blocks 0, 1 and 2. With the player's index at -1 no record is
  // skipped.
  for (int32_t j = 0; j < kBoxCount && n < m_iMemberCount; ++j) {
    if (j == m_iMyIndex) continue;
    XUI::CXUI_Wnd* pkBlock = Child(pkPanel, L"SFRM_OTHER_INFO" + std::to_wstring(n));
    // The block number is used up before the null check, so a missing block does not shift the
    // members after it.
    ++n;
    if (pkBlock == nullptr) continue;
    const SResultMemberInfo kMember = bClear ? SResultMemberInfo() : m_akMembers[j];
    int32_t k = 0;
    for (; k < kBonusIcons && k < static_cast<int32_t>(kMember.kBonusItems.size()); ++k)
      ShowItemIcon(Child(Child(pkBlock, L"SFRM_BONUS" + std::to_wstring(k)), L"IMG_BONUS"), kMember.kBonusItems[k]);
    // k carries on from the loop above: a member with two items has icons 0 and 1 filled there,
    // and the remaining ones are only redrawn here.
    for (; k < kBonusIcons; ++k) {
      if (XUI::CXUI_Wnd* pkIcon = Child(Child(pkBlock, L"SFRM_BONUS" + std::to_wstring(k)), L"IMG_BONUS"))
        UIMissionItemGlobals::DrawMissionRewardItem(lwUIWnd(pkIcon));
    }
    // A level of 0 marks a record without a member. Its block gets empty texts rather than a row
    // of zeros.
    const bool bShown = !bClear && kMember.iLevel > 0;
    pkBlock->VSetText(bShown ? MemberTitle(kMember) : std::wstring());
    SetNumber(pkBlock, L"FRM_TOTAL_EXP", bShown ? std::to_wstring(kMember.iTotalExp) : std::wstring());
    SetNumber(pkBlock, L"FRM_CLEAR_EXP", bShown ? std::to_wstring(kMember.iClearExp) : std::wstring());
  }
  return true;
}

// One bonus item each half second; the exit shows after the last.
void QdBossComplete::ShowBonus(const SView& kView, float fNow, float fElapsed) {
  const bool bMine = m_iMyIndex >= 0 && m_iMyIndex < kBoxCount;
  const SResultMemberInfo* pkMember = bMine ? &m_akMembers[m_iMyIndex] : nullptr;
  // The smaller of the announced count and the real list length is used, so the index below stays
  // inside kBonusItems. Without a member record the count is 0, which also keeps pkMember from
  // being dereferenced.
  const int32_t iCount =
      pkMember != nullptr ? std::min<int32_t>(pkMember->iBonusCount, static_cast<int32_t>(pkMember->kBonusItems.size()))
                          : 0;
  // With three items, the first shows at 0 s, the second at 0.5 s and the third at 1.0 s; from 1.5
  // s on the exit is shown. With no items the exit comes on the first frame.
  if (fElapsed < kBonusInterval * static_cast<float>(iCount)) {
    const int32_t i = static_cast<int32_t>(std::floor(fElapsed / kBonusInterval));
    // This runs every frame, so the index last shown keeps the icon, the sound and the camera
    // shake to once per item.
    if (i == m_iShownBonus) return;
    m_iShownBonus = i;
    XUI::CXUI_Wnd* pkPanel = FormChild(L"SFRM_MY_INFO");
    ShowItemIcon(Child(Child(pkPanel, L"FRM_ITEM_SDW"), L"IMG_BONUS" + std::to_wstring(i)), pkMember->kBonusItems[i]);
    if (XUI::CXUI_Wnd* pkRate = Child(pkPanel, L"FRM_PARTICIPATION_RATE")) {
      Kt::vstring kRate(TTW(kParticipationText));
      // The share is shown as a rounded whole percentage: 0.254 puts 25 in place of the marker.
      kRate.Replace(L"#RATE#", static_cast<int>(std::lround(pkMember->fBonusValue * 100.0f)));
      pkRate->VSetText(kRate.str());
    }
    const std::string kSound = RewardOpenSound();
    if (!kSound.empty()) PlayResultSound(kSound.c_str());
    PlaceScene(kView, kSceneDistance);
    CallScript("QuakeCamera", 0.4f, 1.0f, 0, 0.0f, 0);
    return;
  }
  ReleaseResultHeldChat();
  // OpenForm hid the exit, and it stays hidden until the last item has had its half second.
  if (XUI::CXUI_Wnd* pkExit = FormChild(L"SFRM_EXIT_BG")) pkExit->VVisible(true);
  EnterState(12, fNow);
}
