/*
 * Queues completion pop-ups and times the status check, both driven from Update. Each update runs
 * a due check first and then tries the head of the queue, if the world and the open windows allow
 * it. A head that was shown keeps its place, and its open window holds back the next attempt. Save
 * indices resolve through two maps that BuildAchievementIndex has to fill beforehand; with empty
 * maps Update logs and drops the entries it tries to show.
 */
#include "client/ui/QdAchieveNfyMgr.h"

#include <tinyxml.h>

#include <cstdlib>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/ui/AchieveWindows.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableLog.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

bool AnyActive(std::initializer_list<const wchar_t*> kIds) {
  for (const wchar_t* pcId : kIds)
    if (XUI::CXUI_Manager::Instance().FindActive(pcId)) return true;
  return false;
}

// Missing or non-numeric text reads as 0. The time settings reject 0 and keep their value, while
// CHECK_PROGRESS accepts it.
int32_t SettingValue(const TiXmlElement& kElement) {
  const char* pcText = kElement.GetText();
  return pcText ? std::atoi(pcText) : 0;
}

}  // namespace

QdAchieveNfyMgr& QdAchieveNfyMgr::Instance() {
  static QdAchieveNfyMgr s_kManager;
  return s_kManager;
}

// Assigning a fresh object also drops an installed status check and raises the status request
// again, since that is its default.
void QdAchieveNfyMgr::Reset() { *this = QdAchieveNfyMgr(); }

bool QdAchieveNfyMgr::ParseXml(const std::string& kFileName) {
  TiXmlDocument kDocument;
  if (!client::LoadXmlFile(kDocument, kFileName)) {
    std::wstring kText = L"Can't open file: " + UNI(kFileName);
    if (kDocument.Error()) kText += L"Error Msg[" + UNI(kDocument.ErrorDesc()) + L"]";
    tablelog::Post(tablelog::kCautionLog, 1, "QdAchieveNfyMgr::ParseXml", __LINE__, kText);
    return false;
  }
  for (const TiXmlElement* pkGroup = kDocument.FirstChildElement("ACHIEVEMENT_STATUS"); pkGroup;
       pkGroup = pkGroup->NextSiblingElement("ACHIEVEMENT_STATUS")) {
    for (const TiXmlElement* pkSetting = pkGroup->FirstChildElement(); pkSetting;
         pkSetting = pkSetting->NextSiblingElement()) {
      // Unknown element names match no test and are skipped; when a name occurs twice, the later
      // valid value wins.
      const std::string kName = pkSetting->Value();
      const int32_t iValue = SettingValue(*pkSetting);
      if (kName == "CHECK_TIME" && iValue > 0) m_fCheckTime = static_cast<float>(iValue);
      // The file holds a percentage and the member a fraction: 50 becomes 0.5.
      if (kName == "CHECK_PROGRESS" && iValue >= 0) m_fCheckProgress = static_cast<float>(iValue / 100.0);
      // Seconds in the file, milliseconds in the member: 30 becomes 30000.
      if (kName == "STATUS_ALIVE_TIME" && iValue > 0) m_iStatusAliveTime = iValue * 1000;
      if (kName == "ICON_ALIVE_TIME" && iValue > 0) m_iIconAliveTime = iValue * 1000;
    }
  }
  return true;
}

void QdAchieveNfyMgr::BuildAchievementIndex() {
  // The outer key is the category, and each of its elements is one definition. The maps are not
  // cleared first, so a second call adds missing keys without changing the ones present.
  for (const auto& kCategory : Kt::TSingleton<CTableDataManager>::Instance().Table<102>()) {
    for (const auto& kEntry : kCategory.second.elems) {
      const SAchievementDef& kDef = kEntry.second;
      m_kCategoryLookup.emplace(achievement::Number(kDef), kCategory.first.key);
      m_kSaveIndexLookup.emplace(achievement::SaveIndex(kDef), achievement::Number(kDef));
    }
  }
}

// Resolves in two steps, save index to number and number to category. Both outputs are written
// together at the end, so a failed search leaves the caller's variables as they were.
bool QdAchieveNfyMgr::FindBySaveIndex(int32_t iSaveIndex, int32_t& iCategory, int32_t& iNumber) const {
  const auto kNumber = m_kSaveIndexLookup.find(iSaveIndex);
  if (kNumber == m_kSaveIndexLookup.end()) return false;
  const auto kCategory = m_kCategoryLookup.find(kNumber->second);
  if (kCategory == m_kCategoryLookup.end()) return false;
  iNumber = kNumber->second;
  iCategory = kCategory->second;
  return true;
}

int32_t QdAchieveNfyMgr::GetCategory(int32_t iNumber) const {
  const auto kFound = m_kCategoryLookup.find(iNumber);
  return kFound == m_kCategoryLookup.end() ? 0 : kFound->second;
}

void QdAchieveNfyMgr::PopPopup() {
  if (!m_kPopups.empty()) m_kPopups.pop_front();
}

// The status window clears the request when it opens: until then every
// allowed frame checks again.
void QdAchieveNfyMgr::Update(float fTime) {
  // The first call starts the clock, so the interval counts from that frame and not from 0. The
  // request flag starts out true, so the first check doesn't wait for the interval.
  if (!m_bTimed) {
    m_bTimed = true;
    m_fLastCheck = fTime;
  }
  if (IsAchieveStatusAllowed() && (m_bStatusRequest || fTime - m_fLastCheck >= m_fCheckTime)) {
    if (m_kStatusCheck)
      m_kStatusCheck();
    else
      CheckAchieveStatusNfy();
    // The clock moves on only when a check has run. With a last check at 100 and an interval of
    // 1800 the next is due at 1900; if the status is not allowed then, it runs on the first
    // allowed frame after.
    m_fLastCheck = fTime;
  }
  if (m_kPopups.empty() || !IsAchievePopupAllowed()) return;
  // Shown and Wait both leave the head in place. After Wait the next allowed frame tries it again;
  // after Shown the active pop-up window makes IsAchievePopupAllowed false.
  if (ShowAchievePopup(m_kPopups.front()) == EAchievePopup::NoDefinition) {
    tablelog::Post(tablelog::kCautionLog, 1, "QdAchieveNfyMgr::Update", __LINE__,
                   L"No achievement of save index: " + std::to_wstring(m_kPopups.front()));
    // Dropped after the log line, which still reads the index from the head. Left in place, it
    // would block the entries behind it.
    PopPopup();
  }
}

// The pop-up's own window is in the list, which keeps a second one from replacing it while it is
// open.
bool IsAchievePopupAllowed() {
  IWorld* pkWorld = IWorld::GetCurrent();
  return pkWorld && !pkWorld->IsGroundAttr(0x20) &&
         !AnyActive({L"FRM_ACHIEVEMENT_POPUP", L"FRM_EMBATTLE_RESULT", L"FRM_LOADING_IMG", L"FRM_SELECTWND_OUTLINE"});
}

bool IsAchieveStatusAllowed() {
  IWorld* pkWorld = IWorld::GetCurrent();
  QdOverlayServices& kServices = OverlayServices();
  // One set bit of the mask is enough to forbid the check. The world is tested for null before its
  // attributes are read.
  return kServices.ServiceRegion() == 63 && pkWorld && (pkWorld->GetAttr() & 0xE720) == 0 &&
         !AnyActive({L"FRM_LOADING_IMG", L"FRM_SELECTWND_OUTLINE", L"FRM_CASH_SHOP", L"FRM_EMBATTLE_RESULT"}) &&
         kServices.OptionValue("ETC", "DISPLAY_ACHIEVE_STATUS") == 0;
}

EAchievePopup ShowAchievePopup(int32_t iSaveIndex) {
  // Tested before the lookup, so even an index without definition stays queued until the action
  // ends.
  if (OverlayServices().IsClassPromotionActing()) return EAchievePopup::Wait;
  int32_t iCategory = 0, iNumber = 0;
  SAchievementDef kDef;
  if (!QdAchieveNfyMgr::Instance().FindBySaveIndex(iSaveIndex, iCategory, iNumber) ||
      !FindAchievementDef(iCategory, iNumber, kDef))
    return EAchievePopup::NoDefinition;
  XUI::CXUI_Wnd* pkPopup = XUI::CXUI_Manager::Instance().Activate(L"FRM_ACHIEVEMENT_POPUP", false, L"");
  if (!pkPopup) return EAchievePopup::Wait;
  XUI::CXUI_Wnd* pkMedal = pkPopup->GetControl(L"ICON_MEDAL");
  XUI::CXUI_Wnd* pkText = pkPopup->GetControl(L"FRM_TEXT");
  if (!pkMedal || !pkText) return EAchievePopup::Shown;
  const int32_t iReward = achievement::RewardItem(kDef);
  pkMedal->SetCustomData(&iReward, sizeof(iReward));
  std::wstring kText = GetAchievementName(iNumber, achievement::NameText(kDef)) + L"{T=FTcts_13/C=0xFFFFE9AF/}";
  std::wstring kDescription;
  // Without a description the pop-up shows the name alone, with no empty second line.
  if (Kt::TSingleton<CTableDataManager>::Instance().GetDefString(achievement::DescriptionText(kDef), kDescription))
    kText += L"\n" + kDescription;
  pkText->VSetText(kText);
  // Centres the text on y = 32, using the size read after the text was set: a height of 40 gives a
  // top of 12.
  pkText->SetTextPos(POINT2(pkText->TextPos().x, 32 - pkText->StyleTextSize().y / 2));
  pkText->VSetText(kText);
  if (IWorld::GetCurrent()) OverlayServices().AddTimer("CloseAchieve", 6.0f, "Close_FRM_ACHIEVEMENT_POPUP()");
  return EAchievePopup::Shown;
}
