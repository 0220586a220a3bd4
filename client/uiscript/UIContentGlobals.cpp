/*
 * Gives scripts calls that move a result screen on, send the notice check and pick a world event
 * to ask for. State is read and changed through UIScriptServices, so nothing is kept here between
 * calls. Calls that need the world or the player's position return quietly while these are
 * unavailable.
 */
#include "client/uiscript/UIContentGlobals.h"

#include <string>
#include <vector>

#include "base/text/SplitAndStrip.h"
#include "base/text/Stream.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdWorldEventClientMgr.h"
#include "platform/crt/Integer.h"

namespace {

constexpr int32_t kQuestDone = 3;

std::vector<int32_t> NumbersOf(const std::wstring& list) {
  std::vector<int32_t> numbers;
  for (const std::wstring& piece : SplitAndStrip(list, L"/")) numbers.push_back(crt::_wtoi(piece.c_str()));
  return numbers;
}

}  // namespace

namespace UIContentGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "CMP_STATE_CHANGE", &CMP_STATE_CHANGE);
  def(L, "Get_CMP_STATE", &Get_CMP_STATE);
  def(L, "CSNotifyCheck", &CSNotifyCheck);
  def(L, "SendCheckWorldEvent", &SendCheckWorldEvent);
}

int32_t CMP_STATE_CHANGE(int32_t state) {
  QdUIScriptServices& services = UIScriptServices();
  float now = 0.0f;
  if (!services.WorldTime(now)) return 0;
  for (UIResultScreen screen : {UIResultScreen::Mission, UIResultScreen::Boss, UIResultScreen::Expedition}) {
    // The first screen showing takes the change and the break leaves the later ones alone: with
    // boss and expedition both showing, the boss screen alone changes.
    if (!services.ResultScreenShown(screen)) continue;
    services.SetResultScreenStateTime(screen, now);
    // For a mission screen 0 is a state like the others, so it is set and does not end the screen.
    if (screen != UIResultScreen::Mission && state == 0) {
      services.FinishResultScreen(screen);
    } else {
      services.SetResultScreenState(screen, state);
    }
    break;
  }
  return 0;
}

int32_t Get_CMP_STATE() {
  QdUIScriptServices& services = UIScriptServices();
  // A result of 0 means either no mission screen or a mission screen in state 0.
  return services.ResultScreenShown(UIResultScreen::Mission) ? services.ResultScreenState(UIResultScreen::Mission) : 0;
}

// Not on grounds whose attribute has bit 0x1.
void CSNotifyCheck() {
  QdUIScriptServices& services = UIScriptServices();
  float now = 0.0f;
  if (!services.WorldTime(now) || (services.GroundAttr() & 1) != 0 || services.PlayerUnit() == nullptr) return;
  services.SendPacket(Kt::Stream(kNotifyCheckPacket));
}

void SendCheckWorldEvent(lwActor actor, lwWString events, lwWString quests) {
  NiPoint3 position;
  if (!UIScriptServices().PlayerActorPosition(actor.Get(), position)) return;
  const std::vector<int32_t> eventNos = NumbersOf(events.GetWString());
  const std::vector<int32_t> questNos = NumbersOf(quests.GetWString());
  size_t at = 0;
  // With events 10/20/30 and quests 1/2, quest 2 in state 3 gives event 20; with neither in state
  // 3 the index stops at 2 and gives 30. Lists of equal length with no quest in state 3 send
  // nothing.
  while (at < eventNos.size() && at < questNos.size() && UIScriptServices().QuestState(questNos[at]) != kQuestDone) {
    ++at;
  }
  // The packet holds 16 bits: a number past them names no world event.
  if (at == eventNos.size() || eventNos[at] < 0 || eventNos[at] > 0xFFFF) return;
  QdWorldEventClientMgr::SendCheckWorldEvent(position, static_cast<uint16_t>(eventNos[at]));
}

}  // namespace UIContentGlobals
