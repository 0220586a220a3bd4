/*
 * Keeps a fatigue number for each session, raised by entering the defence and lowered by a restore
 * potion, and tells the client its value after each change. Opening and cancelling touch no state,
 * and Answering builds the handlers of both. OnUse passes on items other than the potion, since
 * other modules handle the same packet.
 */
#include "tools/testserver/PartyDefence.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/ItemUse.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

namespace {

// A request without a body answered by its answer without one.
WorldPacketTable::Handler Answering(uint16_t answer, const char* line) {
  // The lambda keeps the pointer, not the text, so line must live as long as the handler; the
  // string literals in Register do.
  return [answer, line](WorldStep& step, Kt::Stream& body) {
    if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
    step.Send(Kt::Stream(answer));
    step.Log(line);
    return WorldAnswer::Taken;
  };
}

}  // namespace

void PartyDefence::Register(WorldPacketTable& table) {
  table.Add(kOpenDefence, Answering(kOpenDefenceAnswer, "the defence opens for the party (15901)"));
  table.Add(kEnterDefence, [this](WorldStep& step, Kt::Stream& body) { return OnEnter(step, body); });
  table.Add(kCancelDefence, Answering(kCancelDefenceAnswer, "the defence is cancelled (15905)"));
  table.Add(kItemUse, [this](WorldStep& step, Kt::Stream& body) { return OnUse(step, body); });
}

WorldAnswer PartyDefence::OnEnter(WorldStep& step, Kt::Stream& body) {
  if (!AtBodyEnd(body)) return WorldAnswer::Malformed;
  // The first entry of a session creates its number here, starting from 0.
  int32_t& fatigue = m_kFatigue[step.key.SessionGuid];
  fatigue += kEntryFatigue;
  SendFatigue(step, fatigue);
  step.Send(Kt::Stream(kEnterDefenceAnswer));
  step.Log("the defence is entered: fatigue " + std::to_string(fatigue) + " (12419, 15903)");
  return WorldAnswer::Taken;
}

WorldAnswer PartyDefence::OnUse(WorldStep& step, Kt::Stream& body) {
  SItemPos place;
  if (!ReadItemUse(body, place)) return WorldAnswer::Malformed;
  const Kt::GUID& session = step.key.SessionGuid;
  // Tested before the fatigue is looked up, so the use of another item creates no number for the
  // session.
  if (m_kBags.At(session, place).ItemNo() != kRestorePotion) return WorldAnswer::NotTaken;
  int32_t& fatigue = m_kFatigue[session];
  // After one entry the fatigue is 1500; a first potion leaves 500 and a second 0, not -500. A
  // potion used at 0 is still used up.
  fatigue = std::max(fatigue - kRestored, 0);
  std::vector<QdItemChangeEvent> events;
  UseOneAt(session, m_kBags, place, events);
  step.Send(MakeItemChange(step.character.guid, events));
  SendFatigue(step, fatigue);
  step.Log("item use of the restore potion at " + PosText(place) + ": fatigue " + std::to_string(fatigue) +
           " (12348, 12419)");
  return WorldAnswer::Taken;
}

// Sends the fatigue's new value, not the difference.
void PartyDefence::SendFatigue(WorldStep& step, int32_t fatigue) {
  step.Send(MakeAbilityChanges(step.character.guid, {{kFatigueAbil, fatigue}}));
}

}  // namespace testserver
