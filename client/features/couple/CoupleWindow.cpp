/*
 * Redraws the couple tab from two sources: the couple GUID on the local player's unit, which says
 * whether there is a couple, and the record held by QdClientCoupleMgr, which supplies the details.
 * UpdateCoupleUI finds the tab, settles the house buttons first and then passes the other controls
 * to small helpers. A helper whose control is missing leaves it out and the redraw goes on; only
 * the house buttons can end it early. No state is kept here, and the one effect beyond the window
 * is the request for the record that UpdateLocation may send.
 */
#include "client/features/couple/CoupleWindow.h"

#include <cstdint>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/couple/ICoupleWorld.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/skills/CSkillDefMgr.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr int32_t kNoPartnerText = 50106;
constexpr int32_t kMarkedNameText = 550012;
constexpr int32_t kOnlineTextBase = 20;
constexpr int32_t kYearText = 172;
constexpr int32_t kMonthText = 173;
constexpr int32_t kDayText = 174;
constexpr int32_t kHourText = 175;
constexpr int32_t kMinuteText = 8;
constexpr int32_t kPenaltyText = 450102;
constexpr uint32_t kYearBase = 2000;
constexpr uint8_t kSweetHeartOffer = 1;
constexpr size_t kTextBuffer = 512;

// A house address is empty when its town and house add up to 0.
bool HomeIsEmpty(int16_t iTown, int32_t iHouse) { return static_cast<int64_t>(iTown) + iHouse == 0; }

// The address is packed: two bytes of town, then four bytes of house at offset 2. Copying the
// bytes avoids a misaligned read of the house, and the array must hold at least these 6 bytes.
bool HomeIsEmpty(const uint8_t (&abyAddress)[SCoupleInfo::kHomeAddressBytes]) {
  int16_t iTown = 0;
  int32_t iHouse = 0;
  std::memcpy(&iTown, abyAddress, sizeof(iTown));
  std::memcpy(&iHouse, abyAddress + sizeof(iTown), sizeof(iHouse));
  return HomeIsEmpty(iTown, iHouse);
}

std::wstring Unit(uint32_t uiValue, int32_t iText) { return std::to_wstring(uiValue) + TTW(iText); }

// The text is replaced even when the control is being hidden, so an old partner's text does not
// stay in it.
void SetText(XUI::CXUI_Wnd* pkControl, const std::wstring& kText, bool bVisible) {
  if (pkControl == nullptr) return;
  pkControl->VSetText(kText);
  pkControl->VVisible(bVisible);
}

// False when the house buttons are not as the tab needs them.
bool UpdateHouseButtons(XUI::CXUI_Wnd& kTab, bool bCoupled, const SCoupleInfo& kInfo) {
  XUI::CXUI_Wnd* pkHome = kTab.GetControl(L"SFRM_COUPLE_MYHOME");
  // A tab without the house frame is accepted and the redraw goes on, while a frame lacking one of
  // its buttons, or a missing player, returns false and ends it.
  if (pkHome == nullptr) return true;
  auto* pkVisit = dynamic_cast<XUI::CXUI_Button*>(pkHome->GetControl(L"BTN_MYHOME_GO_NONE"));
  if (pkVisit == nullptr) return false;
  // The visit button follows the address in the couple record and needs a couple; the invite
  // button below follows the player's own address and does not.
  pkVisit->SetEnable(bCoupled && !HomeIsEmpty(kInfo.abyHomeAddress));
  auto* pkInvite = dynamic_cast<XUI::CXUI_Button*>(pkHome->GetControl(L"BTN_MYHOME_INVITE"));
  const QdPlayer* pkPlayer = QdClientCoupleMgr::World().GetPlayerUnit();
  if (pkInvite == nullptr || pkPlayer == nullptr) return false;
  const SHomeAddr kOwn = pkPlayer->GetHomeAddress();
  pkInvite->SetEnable(!HomeIsEmpty(static_cast<int16_t>(kOwn.Town), static_cast<int32_t>(kOwn.House)));
  return true;
}

void UpdateOnline(XUI::CXUI_Wnd* pkOnline, bool bCoupled, const SCoupleInfo& kInfo) {
  if (pkOnline == nullptr) return;
  XUI::CXUI_Wnd* pkStatus = pkOnline->GetControl(L"IMG_STATUS");
  if (!bCoupled || kInfo.kPartnerName.empty()) {
    pkOnline->VSetText(std::wstring());
    if (pkStatus != nullptr) pkStatus->VVisible(false);
    return;
  }
  // The status is an offset into the texts: status 0 shows text 20, status 2 shows text 22. The
  // same number picks the cell of the status image.
  pkOnline->VSetText(TTW(kOnlineTextBase + kInfo.byPartnerStatus));
  if (pkStatus == nullptr) return;
  pkStatus->VVisible(true);
  // Redrawn with its new cell.
  pkStatus->SetUVIndex(kInfo.byPartnerStatus);
}

void UpdateLocation(XUI::CXUI_Wnd* pkLocation, bool bCoupled, const SCoupleInfo& kInfo, bool bMayAsk) {
  if (pkLocation == nullptr) return;
  std::wstring kPlace;
  // The place stays empty while the map number is 0 or the status is kNoStatus.
  if (kInfo.iPartnerMapNo != 0 && kInfo.byPartnerStatus != SCoupleInfo::kNoStatus) {
    kPlace = BuildValueText(kInfo.iPartnerMapNo);
  }
  pkLocation->VSetText(bCoupled ? kPlace : std::wstring());
  // An empty place alone does not prove that the record is missing, as a partner on map 0 has none
  // either. The null partner GUID must go with it before the record is asked for.
  if (bMayAsk && bCoupled && kInfo.kPartnerGuid.IsNull() && kPlace.empty()) QdClientCoupleMgr::Send_ReqCoupleInfo();
}

void UpdateSkillIcon(XUI::CXUI_Wnd* pkControl, bool bCoupled) {
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkControl);
  if (pkIcon == nullptr) return;
  const CSkillDefMgr& kSkills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  // The icon's key is taken as the skill number. With no definition for it the icon keeps its
  // picture, but is still greyed or coloured below.
  if (const CSkillDef* pkDef = kSkills.GetDef(static_cast<int32_t>(pkIcon->IconInfo().key))) {
    // The record is copied and only its picture changed, so the key survives for the lookup of the
    // next redraw.
    XUI::tagIconRecord kRecord = pkIcon->IconInfo();
    kRecord.icon = pkDef->GetResNo();
    pkIcon->SetIconInfo(kRecord);
  }
  pkIcon->SetGrayScale(!bCoupled);
}

void UpdateEmotions(XUI::CXUI_Wnd& kTab, bool bCoupled) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(kTab.GetControl(L"BLD_EMOTION"));
  if (pkBuilder == nullptr) return;
  // The builder only gives the size of the grid; the frames are looked up by name on the tab
  // itself. A grid of 4 by 3 visits FRM_EMOTION0 to FRM_EMOTION11.
  const int64_t iCount = static_cast<int64_t>(pkBuilder->CountX()) * pkBuilder->CountY();
  for (int64_t i = 0; i < iCount; ++i) {
    XUI::CXUI_Wnd* pkFrame = kTab.GetControl(L"FRM_EMOTION" + std::to_wstring(i));
    XUI::CXUI_Wnd* pkIcon = pkFrame != nullptr ? pkFrame->GetControl(L"ICN_SKILL") : nullptr;
    if (pkIcon != nullptr) pkIcon->SetGrayScale(!bCoupled);
  }
}

void UpdatePenalty(XUI::CXUI_Wnd* pkPenalty, const SCoupleInfo& kInfo) {
  if (pkPenalty == nullptr) return;
  // Hidden first, so that the early returns below leave no outdated penalty on show.
  pkPenalty->VVisible(false);
  const Kt::PackedTime& kEnd = kInfo.kPenaltyEnd;
  if (kInfo.byKind == SCoupleInfo::kSweetHearts || kEnd == Kt::PackedTime()) return;
  // The comparison is strict: a penalty that ends exactly now is already over.
  if (!(QdClientCoupleMgr::World().LocalTime() < kEnd)) return;
  std::wstring kText = TTW(kPenaltyText) + Unit(kEnd.Year() + kYearBase, kYearText) + L" " +
                       Unit(kEnd.Month(), kMonthText) + L" " + Unit(kEnd.Day(), kDayText) + L" " +
                       Unit(kEnd.Hour(), kHourText) + L" " + Unit(kEnd.Minute(), kMinuteText);
  FitTextBuffer(kText, kTextBuffer);
  pkPenalty->VSetText(kText);
  pkPenalty->VVisible(true);
}

}  // namespace

// A default PackedTime stands for no date. Otherwise the stored year counts from 2000 and numbers
// are not padded: year 9, month 5, day 3, hour 14 gives 2009, 5, 3 and 14, each followed by its
// unit text.
std::wstring CoupleWindow::MakeCoupleDateText(const Kt::PackedTime& kTime) {
  std::wstring kText;
  if (kTime == Kt::PackedTime()) {
    kText = L"-" + TTW(kYearText) + L" -" + TTW(kMonthText) + L" -" + TTW(kDayText) + L" -" + TTW(kHourText);
  } else {
    kText = Unit(kTime.Year() + kYearBase, kYearText) + L" " + Unit(kTime.Month(), kMonthText) + L" " +
            Unit(kTime.Day(), kDayText) + L" " + Unit(kTime.Hour(), kHourText);
  }
  FitTextBuffer(kText, kTextBuffer);
  return kText;
}

void CoupleWindow::UpdateCoupleUI(XUI::CXUI_Wnd* pkTab, bool bMayAskForRecord) {
  if (pkTab == nullptr) {
    XUI::CXUI_Wnd* pkCommunity = GuildWindows::Active(L"SFRM_COMMUNITY");
    pkTab = pkCommunity != nullptr ? pkCommunity->GetControl(L"FRM_COUPLE") : nullptr;
  }
  if (pkTab == nullptr) return;
  QdClientCoupleMgr& kMgr = QdClientCoupleMgr::Instance();
  const SCoupleInfo& kInfo = kMgr.GetCoupleInfo();
  // This comes from the player's unit and not from the record, so the two can differ for a while:
  // after a couple is made the GUID is set before the record has arrived.
  const bool bCoupled = kMgr.IamHaveCouple();
  if (!UpdateHouseButtons(*pkTab, bCoupled, kInfo)) return;

  std::wstring kName = TTW(kNoPartnerText);
  // A second date in the record adds text 550012 to the partner's name.
  if (bCoupled) kName = kInfo.kPartnerName + (kInfo.kDate2 != Kt::PackedTime() ? TTW(kMarkedNameText) : L"");
  SetText(pkTab->GetControl(L"SFRM_COUPLE_NAME"), kName, bCoupled);
  SetText(pkTab->GetControl(L"SFRM_COUPLE_TIME1"), MakeCoupleDateText(kInfo.kDate1), bCoupled);
  SetText(pkTab->GetControl(L"SFRM_COUPLE_TIME2"), std::to_wstring(kInfo.iDays) + TTW(kDayText), bCoupled);
  UpdateOnline(pkTab->GetControl(L"SFRM_COUPLE_ONLINE"), bCoupled, kInfo);
  UpdateLocation(pkTab->GetControl(L"SFRM_COUPLE_LOCATION"), bCoupled, kInfo, bMayAskForRecord);
  UpdateSkillIcon(pkTab->GetControl(L"SkillIcon"), bCoupled);
  UpdateSkillIcon(pkTab->GetControl(L"SkillIconArea"), bCoupled);
  UpdateEmotions(*pkTab, bCoupled);
  if (XUI::CXUI_Wnd* pkHelp = pkTab->GetControl(L"SFRM_COUPLE_HELP")) pkHelp->VVisible(!bCoupled);
  if (XUI::CXUI_Wnd* pkSweetHeart = pkTab->GetControl(L"BTN_SWEETHEART_IF")) {
    pkSweetHeart->VVisible(kInfo.byKind == kSweetHeartOffer && bCoupled);
  }
  UpdatePenalty(pkTab->GetControl(L"FRM_PANALTY"), kInfo);
}
