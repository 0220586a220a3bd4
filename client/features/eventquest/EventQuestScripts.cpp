/*
 * Publishes the event quest to Lua by binding C++ functions to global names in a script state. The
 * running check and the NPC texts are read from the QdEventQuestMan singleton on each call, so
 * scripts see the current record and nothing is cached here. Asking for completion only sends a
 * packet; the local complete flag is left alone.
 */
#include "client/features/eventquest/EventQuestScripts.h"

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/features/eventquest/QdEventQuestToolTip.h"
#include "client/features/eventquest/QdEventQuestWindow.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

constexpr uint16_t kCompleteAtNpc = 17402;
// Positions in the record's kTexts. The title, prologue and information take 0 to 2, so the talk
// texts start at 3.
constexpr size_t kTalkPrologueText = 3;
constexpr size_t kTalkNotEndText = 4;
constexpr size_t kTalkEndText = 5;

bool IsNowEventQuest() { return QdEventQuestMan::Instance().IsNowEventQuest(); }

lwWString TalkText(size_t uiText) { return lwWString(QdEventQuestMan::Instance().GetInfo().kTexts[uiText]); }
lwWString GetEventQuestNpcTalkPrologue() { return TalkText(kTalkPrologueText); }
lwWString GetEventQuestNpcTalkNotEnd() { return TalkText(kTalkNotEndText); }
lwWString GetEventQuestNpcTalkEnd() { return TalkText(kTalkEndText); }

void CheckEventQuestEnd(lwGUID kNpc) { g_kNetwork.SendPacket(Kt::Stream(kCompleteAtNpc, kNpc.GetGUID())); }

// Show returns at once for a null window, so no tooltip appears then.
void CallEventQuestStatusToolTip(lwUIWnd kWnd) { QdEventQuestToolTip::Show(kWnd.GetWnd()); }

}  // namespace

// The quoted names are what scripts call: renaming one still compiles here but breaks the scripts
// that use it.
void RegistEventQuestScript(lua_State* L) {
  lua_tinker::def(L, "CallEventQuestInfoUI", &QdEventQuestWindow::CallEventQuestInfoUI);
  lua_tinker::def(L, "CheckEventQuest", &QdEventQuestWindow::CheckEventQuest);
  lua_tinker::def(L, "IsNowEventQuest", &IsNowEventQuest);
  lua_tinker::def(L, "GetEventQuest_NpcTalkPrologue", &GetEventQuestNpcTalkPrologue);
  lua_tinker::def(L, "GetEventQuest_NpcTalkNotEnd", &GetEventQuestNpcTalkNotEnd);
  lua_tinker::def(L, "GetEventQuest_NpcTalkEnd", &GetEventQuestNpcTalkEnd);
  lua_tinker::def(L, "CheckEventQuestEnd", &CheckEventQuestEnd);
  lua_tinker::def(L, "CallEventQuest_StatusToolTip", &CallEventQuestStatusToolTip);
}
