/*
 * Switches the minimap between two letter icons. ShowLetterAlarm reacts at once with the level 2
 * image and reads no counts; UpdateLetterAlarm works the state out from the mail manager's counts
 * and replaces whatever was shown before.
 */
#include "client/features/trade/LetterAlarm.h"

#include <string>

#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kLevelTextBase = 980;

XUI::CXUI_Wnd* SubMenu() { return FindChild(FindActiveWindow(L"FRM_MINIMAP"), L"SFRM_SUB_MENU"); }

std::wstring AlarmImage(int32_t iLevel) { return L"../Data/6_ui/main/mnLT0" + std::to_wstring(iLevel) + L".tga"; }

// The cast comes before the division; in whole numbers 75 of 100 would give 0.
double FillRatio(int32_t iTotal) { return static_cast<double>(iTotal) / LetterAlarm::kMailboxCapacity; }

// With unread letters, 74 in total give level 2, 75 give 3, and 100 or more give 4. With none
// unread the level is 2 at any total.
int32_t AlarmLevel(int32_t iTotal, uint8_t byUnread) {
  if (byUnread == 0) return 2;
  const double dRatio = FillRatio(iTotal);
  if (dRatio >= 1.0) return 4;
  return dRatio >= 0.75 ? 3 : 2;
}

}  // namespace

void LetterAlarm::ShowLetterAlarm() {
  XUI::CXUI_Wnd* pkMenu = SubMenu();
  ShowChild(pkMenu, L"IMG_LETTER", false);
  if (XUI::CXUI_Wnd* pkAlarm = FindChild(pkMenu, L"IMG_LETTER_ALARM")) {
    pkAlarm->VVisible(true);
    pkAlarm->SetDefaultImgName(AlarmImage(2));
  }
}

void LetterAlarm::UpdateLetterAlarm() {
  XUI::CXUI_Wnd* pkMenu = SubMenu();
  XUI::CXUI_Wnd* pkAlarm = FindChild(pkMenu, L"IMG_LETTER_ALARM");
  if (pkAlarm == nullptr) return;
  const QdMailMgr& kMail = QdMailMgr::Instance();
  const int32_t iLevel = AlarmLevel(kMail.m_iTotalCount, kMail.m_byUnreadCount);
  XUI::CXUI_Wnd* pkLetter = FindChild(pkMenu, L"IMG_LETTER");
  if (pkLetter != nullptr) pkLetter->VVisible(kMail.m_byUnreadCount == 0 && FillRatio(kMail.m_iTotalCount) < 0.75);
  // The alarm is the opposite of the plain letter and reads that icon's state back, so the letter
  // must be set first. Without a letter icon the alarm shows.
  pkAlarm->VVisible(pkLetter == nullptr || !pkLetter->VIsVisible());
  pkAlarm->SetDefaultImgName(AlarmImage(iLevel));
  // Level 3 is stored on the icon as the number 983, in the four raw bytes of an int32_t.
  const int32_t iText = kLevelTextBase + iLevel;
  pkAlarm->SetCustomData(&iText, sizeof(iText));
}
