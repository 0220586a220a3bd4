/*
 * Sends a guild answer to the quest manager's window while its NPC can still be found among the
 * pilots, and otherwise to the chat log.
 */
#include "client/features/community/GuildNpcTalk.h"

#include "client/features/community/GuildLog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestManGlobals.h"
#include "client/world/actions/IPilotRegistry.h"

namespace {

bool IsTalkingToAnNpc() {
  const Kt::GUID& npc = QdQuestMan::Instance().GetContent().kGuid;
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return npc.IsNotNull() && registry != nullptr && registry->FindPilot(npc) != nullptr;
}

}  // namespace

void GuildNpcTalk::Show(int32_t textNo, int32_t kind) {
  // Text 0 goes to the window with or without an NPC, so it never reaches the log.
  if (textNo == 0 || IsTalkingToAnNpc()) {
    QuestManGlobals::CallGuildNpcFunctionUI(kind, textNo);
    return;
  }
  GuildLog::Text(textNo);
}
