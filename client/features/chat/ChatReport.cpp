/*
 * Hands log lines, notices, warnings and sounds from the rest of the client to the chat manager,
 * the UI sound player or the player's actor. It keeps nothing itself; its work is to fit the
 * port's arguments to the manager's longer parameter lists.
 */
#include "client/features/chat/ChatReport.h"

#include "client/features/chat/QdChatMgrClient.h"
#include "client/net/ports/SChatLog.h"
#include "client/ui/QdUISound.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/QdIWorldObject.h"
#include "base/text/TextConvert.h"

namespace {

constexpr float kPlayerSoundNear = 80.0f;
constexpr float kPlayerSoundFar = 180.0f;

}  // namespace

void ChatReport::AddLogMessage(const SChatLog& log, const std::wstring& text, bool show, int32_t kind, bool flag1,
                               bool flag2, bool flag3) {
  // The manager is given a copy, so whatever it does to the record does not reach the caller's
  // constant one.
  SChatLog kLine = log;
  QdChatMgrClient::Instance().AddLogMessage(kLine, text, show, kind, flag1, flag2, flag3);
}

// The text-only form: the two flags are the notice and its top position.
void ChatReport::AddModeLogMessage(const std::wstring& text, uint8_t mode, bool flag1, bool flag2) {
  SChatLog kLine(mode);
  // flag1 goes in where the full form has its show argument and flag2 where it has flag1; the kind
  // is 0 and the last two flags are off.
  QdChatMgrClient::Instance().AddLogMessage(kLine, text, flag1, 0, flag2, 0, 0);
}

void ChatReport::AddLogMessageTT(int32_t textNo, const SChatLog& log) {
  SChatLog kLine = log;
  QdChatMgrClient::Instance().AddLogMessageTT(textNo, kLine, false, 0, 1, 0);
}

void ChatReport::AddNoticeLine(const std::wstring& text, uint8_t mode) {
  QdChatMgrClient::Instance().AddNoticeLine(text, mode);
}

void ChatReport::ShowMsgBoxLogTT(int32_t textNo) { QdChatMgrClient::Instance().ShowMsgBoxLogTT(textNo); }

void ChatReport::AddWarnData(const std::wstring& text, int32_t level, bool flag) {
  QdChatMgrClient::Instance().AddWarnData(text, level, flag);
}

void ChatReport::PlayUISound(const std::wstring& id) { QdUISound::Instance().VPlayByID(id); }

// Heard from where the player stands; nothing without a player actor.
void ChatReport::PlayPlayerSound(const std::wstring& id) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  // The cast gives null for a missing registry, a missing actor and an actor that is no world
  // object, so the one test below covers all three.
  auto* actor = dynamic_cast<QdIWorldObject*>(registry != nullptr ? registry->GetPlayerActor() : nullptr);
  if (actor != nullptr) actor->AttachToSound(0, MB(id).c_str(), 0.0f, kPlayerSoundNear, kPlayerSoundFar);
}
