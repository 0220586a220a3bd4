#include "tools/testserver/Quests.h"

#include "base/text/TextConvert.h"
#include "rules/quest/UpdateQuestResult.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

std::string Text(const Kt::GUID& guid) { return MB(guid.str()); }

}  // namespace

Quests::Quests() : m_kGuide(std::string(kGuideGuid)) {}

void Quests::Register(WorldPacketTable& table) {
  table.Add(kTalkRequest, [this](WorldStep& step, Kt::Stream& body) { return OnTalk(step, body); });
  table.Add(kDialogAnswer, [this](WorldStep& step, Kt::Stream& body) { return OnAnswer(step, body); });
  table.Add(kQuestRequest, [this](WorldStep& step, Kt::Stream& body) { return OnRequest(step, body); });
  table.Add(kEventStarted, [](WorldStep& step, Kt::Stream& body) { return OnEvent(step, body, "started"); });
  table.Add(kEventEnded, [](WorldStep& step, Kt::Stream& body) { return OnEvent(step, body, "ended"); });
}

bool Quests::IsDemoTalk(WorldStep& step, int32_t questNo, const Kt::GUID& npc) const {
  if (questNo == kDemoQuest && npc == m_kGuide) return true;
  step.Log("quest " + std::to_string(questNo) + " at " + Text(npc) + " refused: not offered on the demo map");
  return false;
}

WorldAnswer Quests::OnTalk(WorldStep& step, Kt::Stream& body) {
  int32_t questNo = 0;
  Kt::GUID npc;
  uint8_t remote = 0;
  if (!ReadClientValue(body, questNo) || !ReadClientValue(body, npc) || !ReadClientValue(body, remote) ||
      !AtBodyEnd(body) || remote > 1) {
    return WorldAnswer::Malformed;
  }
  step.Log("quest talk " + std::to_string(questNo) + " with " + Text(npc) + (remote != 0 ? " from afar" : ""));
  if (IsDemoTalk(step, questNo, npc)) SendDialog(step, kFirstDialog);
  return WorldAnswer::Taken;
}

WorldAnswer Quests::OnAnswer(WorldStep& step, Kt::Stream& body) {
  Kt::GUID talk;
  Kt::GUID npc;
  int32_t values[5] = {};
  bool read = ReadClientValue(body, talk) && ReadClientValue(body, npc);
  for (int32_t& value : values) read = read && ReadClientValue(body, value);
  if (!read || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const int32_t questNo = values[0];
  const int32_t nextDialog = values[2];
  step.Log("quest " + std::to_string(questNo) + " dialog " + std::to_string(values[1]) + " answered " +
           std::to_string(nextDialog) + " (rewards " + std::to_string(values[3]) + ", " + std::to_string(values[4]) +
           ")");
  if (!IsDemoTalk(step, questNo, npc)) return WorldAnswer::Taken;
  if (talk != m_kGuide) {
    step.Log("quest " + std::to_string(questNo) + " answer refused: talk " + Text(talk) + " is not open");
  } else if (nextDialog == 0) {
    step.Log("quest " + std::to_string(questNo) + " conversation closed");
    // A dialog the quest does not hold ends the talk in the client.
    SendDialog(step, 0);
  } else {
    if (nextDialog >= kFirstAccept && nextDialog <= kLastAccept) {
      step.Log("quest " + std::to_string(questNo) + " accepted");
      step.Send(QuestTaken(step.character.guid));
      step.Send(GuideNotice(false));
    }
    SendDialog(step, nextDialog);
  }
  return WorldAnswer::Taken;
}

WorldAnswer Quests::OnRequest(WorldStep& step, Kt::Stream& body) {
  int32_t questNo = 0;
  if (!ReadClientValue(body, questNo) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (!IsDemoTalk(step, questNo, m_kGuide)) return WorldAnswer::Taken;
  step.Log("quest " + std::to_string(questNo) + " given up");
  step.Send(QuestState(step.character.guid, kDroppedState));
  step.Send(GuideNotice(true));
  return WorldAnswer::Taken;
}

WorldAnswer Quests::OnEvent(WorldStep& step, Kt::Stream& body, const char* what) {
  int32_t eventNo = 0;
  if (!ReadClientValue(body, eventNo) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  step.Log("event " + std::to_string(eventNo) + " " + what);
  return WorldAnswer::Taken;
}

Kt::Stream Quests::GuideNotice(bool offered) const {
  Kt::Stream notice(kNpcQuestNotice);
  notice.Push(uint32_t{1});
  notice.Push(m_kGuide);
  notice.Push(uint32_t{offered ? 1u : 0u});
  if (offered) {
    notice.Push(kDemoQuest);
    notice.Push(kOfferedState);
    notice.Push(uint32_t{0});
  }
  return notice;
}

Kt::Stream Quests::QuestTaken(const Kt::GUID& player) const { return QuestState(player, kAcceptedState); }

Kt::Stream Quests::QuestState(const Kt::GUID& player, int32_t state) const {
  QdItemChangeEvent event;
  event.SetKind(questevent::kState);
  event.kExtra.Push(kDemoQuest);
  event.kExtra.Push(state);
  return MakeItemChange(player, {event});
}

void Quests::SendDialog(WorldStep& step, int32_t dialogNo) const {
  // The guide is the talk object: the answers name him.
  Kt::Stream dialog(kDialogNotice);
  dialog.Push(m_kGuide);
  dialog.Push(m_kGuide);
  dialog.Push(kOpenDialogKind);
  dialog.Push(kDemoQuest);
  dialog.Push(dialogNo);
  step.Send(std::move(dialog));
}

}  // namespace testserver
