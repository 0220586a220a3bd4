/*
 * Works out the time left until the emporia battle and shows it in the question dialog, in the
 * small button's tooltip and in a timed notice. All of them start from TicksToBattle, which
 * subtracts the game clock from the battle time held by the guild manager; the callers then cut
 * the ticks down to seconds or minutes. Opening the question dialog marks the chat as open, fills
 * in the time and sets the notice timer. The timer goes by one fixed name, which is how a cancel
 * finds it again.
 */
#include "client/features/gamewindows/MToMEmporiaNotice.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/SGuildEmporiaInfo.h"
#include "client/features/gamewindows/QdMToMChatWindows.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/ui/QdTextTable.h"
#include "client/uiscript/UITextBuilders.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace MToMEmporiaNotice {

namespace {

// A tick is 100 ns, so ten million make one second.
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
// The minutes ahead of the battle a notice tells, largest first.
constexpr int32_t kNoticeMarks[] = {30, 10, 5, 3, 1};

// Saturated: the battle time is the server's.
int64_t TicksToBattle() {
  const int64_t iBattle = QdClientGuildMgr::Instance().GetEmporiaInfo().battleTime;
  const int64_t iNow = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  int64_t iLeft = 0;
  // On overflow the builtin leaves a wrapped result, so the limit is picked by comparing the
  // operands: a battle time before now can only overflow downwards, a later one only upwards.
  if (__builtin_sub_overflow(iBattle, iNow, &iLeft)) {
    return iBattle < iNow ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return iLeft;
}

std::wstring DurationText(int64_t iSeconds) {
  // Clamped before the cast, because MakeTimeText gets an int32_t and a saturated tick count is
  // still about 922 billion seconds.
  const int64_t iClamped = std::clamp<int64_t>(iSeconds, std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max());
  std::wstring kText;
  MakeTimeText(static_cast<int32_t>(iClamped), kText);
  return kText;
}

std::wstring WithTime(int32_t iTextNo, const std::wstring& kTime) {
  std::wstring kText = TTW(iTextNo);
  ReplaceAll(kText, L"#TIME#", Kt::vstring(kTime));
  return kText;
}

}  // namespace

// Takes the info as a parameter, so a caller can test a state other than the one the guild manager
// holds now.
bool IsEmporiaQuestionOpen(const SGuildEmporiaInfo& kEmporia) { return kEmporia.state == 4 || kEmporia.state == 5; }

bool IsQuestionOpen() { return IsEmporiaQuestionOpen(QdClientGuildMgr::Instance().GetEmporiaInfo()); }

// Integer division cuts towards zero: 1.9 s left gives 1, and anything less than a second before
// or after the start gives 0.
int64_t SecondsToBattle() { return TicksToBattle() / kTicksPerSecond; }

void FillEmporiaQuestionTime(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkName = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_NAME_TEXT") : nullptr;
  if (pkName == nullptr) return;
  // A battle time already past counts as 0 here, so the dialog never shows a negative time.
  const std::wstring kTime = DurationText(std::max<int64_t>(0, SecondsToBattle()));
  pkName->VSetText(TTW(73099) + L"\n\n" + (kTime.empty() ? TTW(73101) : WithTime(73100, kTime)));
}

void PostEmporiaBattleRemainTime(bool bCancel) {
  if (bCancel) {
    // The notice is a timer of the current scene; a cancel posts nothing.
    std::string kWorld;
    // Timers are kept per world, so the name alone is not enough; without a current world there is
    // nothing to delete.
    if (QdEventTimer::CurrentWorldScope(kWorld)) QdEventTimer::Instance().DelTimer(kWorld.c_str(), kTimerName);
    return;
  }
  const int64_t iMinutes = std::max<int64_t>(0, TicksToBattle() / kTicksPerMinute);
  // Takes the largest mark not above the whole minutes left: 45 gives 30, 12 gives 10 and 4 gives
  // 3. With less than a minute left no mark fits and no timer is set.
  const int32_t* pMark =
      std::find_if(std::begin(kNoticeMarks), std::end(kNoticeMarks), [&](int32_t iMark) { return iMinutes >= iMark; });
  if (pMark == std::end(kNoticeMarks)) return;
  std::wstring kText;
  if (!QdTextTable::FormatText(kText, 71018, *pMark)) return;
  // The notice goes to the script as a text argument, never into script code.
  tagTimerEvent kTimer;
  kTimer.SetCall(static_cast<float>(iMinutes * 60), "NoticeEmporiaBattleRemainTime", MB(kText), 1);
  // Without a loaded scene there is no timer to hold the notice.
  QdEventTimer::Instance().AddTimer(kTimerName, kTimer, false);
}

void OpenQuestionDialog(const Kt::GUID& kPartner, uint8_t byKind) {
  // Recorded before the window is called up; ChangeState and ReopenAll read this flag to choose
  // between dialog and small button.
  QdMToMChatMgr::Instance().SetDialogOpen(kPartner, true);
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkDialog = pkManager != nullptr ? pkManager->Call(L"SFRM_MTOM_QUESTION_DLG", false, L"") : nullptr;
  if (pkDialog == nullptr) return;
  pkDialog->SetOwnerGuid(kPartner);
  // The kind is stored as a single byte, the form in which QdMToMChatWindows::KindOf reads it
  // back.
  pkDialog->SetCustomData(&byKind, sizeof(byKind));
  FillEmporiaQuestionTime(pkDialog);
  PostEmporiaBattleRemainTime(false);
}

std::wstring MiniToolTipText(uint8_t byKind, const Kt::GUID& kPartner) {
  if (byKind == QdMToMChatWindows::kQuestionKind) {
    const int64_t iSeconds = SecondsToBattle();
    // Zero seconds has its own text instead of a duration; it also covers the last part of a
    // second before the start.
    return iSeconds != 0 ? WithTime(74018, DurationText(iSeconds)) : TTW(73101);
  }
  if (byKind == QdMToMChatWindows::kGuildWarKind) return TTW(70090);
  std::wstring kName;
  QdMToMChatMgr::Instance().GetPartnerName(kPartner, kName);
  return kName;
}

}  // namespace MToMEmporiaNotice
