/*
 * Applies the server's begin, count, fail and complete packets to the player's mission state and
 * mirrors that state in the mission window. The Recv functions fetch the state through the ports,
 * and the two with a bool result answer false when a field cannot be read or the state is missing.
 * AlramMissionFail and AlramMissionComplete hold the shared endings: a begin for another mission
 * runs the first, and a count that finishes the last objective runs the second. Both endings do
 * nothing unless the window is open.
 */
#include "client/net/AlramMissionWindow.h"

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IPlayerRecordPort.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/items/QdAlramMission.h"
#include "rules/items/QdAlramMissionDefs.h"
#include "rules/items/SAlramMissionDef.h"
#include "rules/tables/DefString.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t kAlramWindow[] = L"FRM_ALRAM_MISSION";

// The player's mission state; null without the player's unit.
QdAlramMission* PlayerAlramMission() {
  IDispatchRegistry* registry = Ports().registry;
  IPlayerRecordPort* player = Ports().player;
  // The ports are tested before the registry is asked for the unit, so an uninstalled port ends
  // here as null too.
  if (registry == nullptr || player == nullptr || registry->GetPlayerUnit() == nullptr) return nullptr;
  return player->GetAlramMission();
}

XUI::CXUI_Wnd* OpenAlramWindow() { return FindOpenWindow(kAlramWindow); }

// The definition string of the number, else "UnknownDefStr#" and the number.
std::wstring DefTextOrUnknown(int32_t number) {
  const std::wstring* text = nullptr;
  if (GetDefString(number, text)) return *text;
  return L"UnknownDefStr#" + Kt::vstring(number).str();
}

// A notice with the title in "#TITLE#"; a title without its string leaves
// the placeholder.
void WarnWithTitle(int32_t textNo, const SAlramMissionDef& def, int32_t level) {
  std::wstring text = TTW(textNo);
  const std::wstring* title = nullptr;
  if (GetDefString(def.iTitleNo, title)) ReplaceAll(text, L"#TITLE#", *title);
  AddWarnData(text, level, false);
}

void SetProgressText(XUI::CXUI_Wnd* window, int32_t count, int32_t total) {
  XUI::CXUI_Wnd* progress = window->GetControl(L"FRM_TOTAL");
  if (progress == nullptr) return;
  std::wstring text = TTW(120101);
  ReplaceAll(text, L"#COUNT#", count);
  ReplaceAll(text, L"#TOTAL#", total);
  progress->VSetText(text);
}

void ShowReward(XUI::CXUI_Wnd* window, const wchar_t* id, int32_t textNo, int32_t value) {
  XUI::CXUI_Wnd* child = window->GetControl(id);
  if (child == nullptr) return;
  // The window may still show an earlier mission, so visibility is set both ways. A value of 0
  // hides the control and leaves its old text in place.
  child->VVisible(value != 0);
  if (value == 0) return;
  std::wstring text = TTW(textNo);
  ReplaceAll(text, L"#VALUE#", value);
  child->VSetText(text);
}

// Milliseconds until the end of the limit and its grace second, on the
// server clock that wraps at 32 bits: an end already passed gives 0.
uint32_t RemainingMs(uint32_t start, int32_t limitSeconds) {
  // Unsigned arithmetic carries the end across the clock's wrap: a start of 0xFFFFFF00 with a
  // limit of 10 gives an end of 10744, and at 0xFFFFFFF0 the difference is still 10760 ms.
  const uint32_t end = start + static_cast<uint32_t>(limitSeconds) * 1000u + 1000u;
  const uint32_t now = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  const uint32_t left = end - now;
  // Read as signed, a difference tells before from after: 500 ms past the end is -500 and gives 0.
  // This holds only while the end is less than 2^31 ms away, about 24 days.
  return static_cast<int32_t>(left) > 0 ? left : 0;
}

void RestoreCounts(QdAlramMission& mission, Kt::Stream& packet) {
  std::vector<int32_t> counts;
  packet.Pop(counts);
  // The position in the list is the objective's index. SetCount's answer is not looked at, so a
  // refused count does not stop the ones behind it.
  for (size_t i = 0; i < counts.size(); ++i) mission.SetCount(i, counts[i]);
}

void ShowAlramWindow(XUI::CXUI_Wnd* window, const QdAlramMission& mission, const SAlramMissionDef& def) {
  if (XUI::CXUI_Wnd* timer = window->GetControl(L"FRM_TIMER")) {
    // The division drops the part second, which the grace second makes up for: with a limit of 60,
    // 500 ms after the start 60500 ms remain and the timer gets 60.
    CallScript("SetUITimer", timer, static_cast<int32_t>(RemainingMs(mission.GetStartTime(), def.iTimeLimit) / 1000));
  }
  if (XUI::CXUI_Wnd* title = window->GetControl(L"FRM_TITLE")) title->VSetText(DefTextOrUnknown(def.iTitleNo));
  if (!def.kTargets.empty()) {
    int32_t count = 0;
    mission.GetCount(0, count);
    SetProgressText(window, count, def.kTargets[0].iTotal);
  }
  ShowReward(window, L"FRM_POINT", 120103, def.sPointReward);
  ShowReward(window, L"FRM_EXP", 120102, def.iExpReward);
}

// The attached definition's number wins; the state's own number serves while no definition is
// attached.
int32_t AlramMissionNo(const QdAlramMission& mission) {
  return mission.GetDef() != nullptr ? mission.GetDef()->iMissionNo : mission.GetMissionNo();
}

}  // namespace

bool RecvAlramMissionBegin(Kt::Stream& packet) {
  uint32_t missionNo = 0;
  uint32_t startTime = 0;
  if (!packet.Pop(missionNo) || !packet.Pop(startTime)) return false;
  QdAlramMission* mission = PlayerAlramMission();
  if (mission == nullptr) return false;
  // The old mission has to end before Begin overwrites the state, and before Call opens the
  // window: AlramMissionFail acts only on an open window, so opening it first would bring up a
  // fail notice for a mission that had none.
  if (AlramMissionNo(*mission) != static_cast<int32_t>(missionNo)) AlramMissionFail(*mission);
  const SAlramMissionDef* def =
      Kt::TSingleton<QdAlramMissionDefs>::Instance().Find(static_cast<int32_t>(missionNo));
  if (def == nullptr) return false;
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(kAlramWindow, false, L"");
  if (window == nullptr) return false;
  // A start the state refuses still counts as handled. The window has been opened by then, but its
  // texts and timer are not written.
  if (mission->Begin(def, startTime) == Kt::E_FAIL) return true;
  // Bytes left behind the two numbers are the counts of a mission already running, so only a start
  // without them is announced as new.
  if (packet.RemainSize() > 0) {
    RestoreCounts(*mission, packet);
  } else {
    WarnWithTitle(120104, *def, 5);
  }
  ShowAlramWindow(window, *mission, *def);
  return true;
}

void RecvAlramMissionFail(Kt::Stream&) {
  if (QdAlramMission* mission = PlayerAlramMission()) {
    AlramMissionFail(*mission);
  } else {
    XUI::CXUI_Manager::Instance().Close(kAlramWindow);
  }
}

bool RecvAlramMissionCount(Kt::Stream& packet) {
  uint32_t index = 0;
  int32_t count = 0;
  if (!packet.Pop(index) || !packet.Pop(count)) return false;
  QdAlramMission* mission = PlayerAlramMission();
  // The count is stored before anything is shown, because GetCompletedCount below has to include
  // it.
  if (mission == nullptr || !mission->SetCount(index, count)) return false;
  const SAlramMissionDef* def = mission->GetDef();
  if (def == nullptr || index >= def->kTargets.size()) return false;
  const SAlramMissionTarget& target = def->kTargets[index];
  std::wstring text = DefTextOrUnknown(target.iDescriptionNo);
  ReplaceAll(text, L"#COUNT#", count);
  ReplaceAll(text, L"#TOTAL#", target.iTotal);
  AddWarnData(text, 0, false);
  // The mission ends here as soon as the completed objectives equal the targets, without waiting
  // for a completion packet. If that packet follows when the window is gone, AlramMissionComplete
  // returns at once and the notice is not repeated.
  if (def->kTargets.size() == static_cast<size_t>(mission->GetCompletedCount())) {
    AlramMissionComplete(*mission);
  } else if (XUI::CXUI_Wnd* window = OpenAlramWindow()) {
    SetProgressText(window, count, target.iTotal);
  }
  return true;
}

void RecvAlramMissionComplete(Kt::Stream&) {
  if (QdAlramMission* mission = PlayerAlramMission()) AlramMissionComplete(*mission);
}

void AlramMissionFail(QdAlramMission& mission) {
  if (OpenAlramWindow() == nullptr) return;
  // The notice takes its title from the mission's definition, so it is written before Reset.
  if (const SAlramMissionDef* def = mission.GetDef()) WarnWithTitle(120106, *def, 1);
  mission.Reset();
}

void AlramMissionComplete(QdAlramMission& mission) {
  XUI::CXUI_Wnd* window = OpenAlramWindow();
  if (window == nullptr) return;
  if (const SAlramMissionDef* def = mission.GetDef()) {
    // The first objective is shown as full from its total, whatever count was last received.
    if (!def->kTargets.empty()) SetProgressText(window, def->kTargets[0].iTotal, def->kTargets[0].iTotal);
    WarnWithTitle(120105, *def, 5);
  }
  window->VClose();
}
