/*
 * Marks the festival quests as done in a character's quest record and answers the request for
 * their blessing. The handler is static and remembers nothing, so each valid request at the guide
 * sends the effect again.
 */
#include "tools/testserver/EventQuestEffect.h"

#include <string>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "rules/quest/QdMyQuest.h"
#include "tools/testserver/Quests.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

void EventQuestEffect::MarkDone(QdMyQuest& quests) {
  for (const int32_t questNo : kDoneQuests) quests.AddEndQuest(questNo, L"demo character");
}

void EventQuestEffect::Register(WorldPacketTable& table) { table.Add(kRequest, &EventQuestEffect::OnRequest); }

WorldAnswer EventQuestEffect::OnRequest(WorldStep& step, Kt::Stream& body) {
  Kt::GUID npc;
  if (!ReadClientValue(body, npc) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // The body's GUID must equal the guide's. Any other one is only logged: the client gets no
  // answer, and Taken keeps this apart from a malformed body.
  if (npc != Kt::GUID(std::string(Quests::kGuideGuid))) {
    step.Log("event quest blessing at " + MB(npc.str()) + " refused: not the guide");
    return WorldAnswer::Taken;
  }
  step.Send(MakeEffectAdded(step.character.guid, kBlessing, step.character.guid, 0));
  step.Log("event quest blessing: effect " + std::to_string(kBlessing) + " on the player (13100)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
