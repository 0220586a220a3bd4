/*
 * Answers a request for the one known event with constant figures, keeping no state between calls;
 * the handler checks the body, then the ID, and sends the reply itself.
 */
#include "tools/testserver/RealmQuestInfo.h"

#include <string>

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void RealmQuestInfo::Register(WorldPacketTable& table) { table.Add(kInfoRequest, &RealmQuestInfo::OnRequest); }

WorldAnswer RealmQuestInfo::OnRequest(WorldStep& step, Kt::Stream& body) {
  std::wstring event;
  if (!ReadClientText(body, event) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  // An unknown ID in a well-formed body still counts as taken: it gets a log line but no packet.
  if (event != kDemoEvent) {
    step.Log("realm quest " + MB(event) + " refused: no such realm quest");
    return WorldAnswer::Taken;
  }
  Kt::Stream info(kInfo);
  info.Push(event);
  info.Push(kRunning);
  info.Push(kRealmCount);
  info.Push(kRealmGoal);
  step.Send(std::move(info));
  step.Log("realm quest " + MB(event) + ": " + std::to_string(kRealmCount) + " of " + std::to_string(kRealmGoal) +
           " (19506)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
