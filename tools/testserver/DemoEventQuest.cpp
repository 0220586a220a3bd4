/*
 * Runs the event quest's hand-in and builds the packet that tells its state. OnHandIn checks the
 * NPC, the session's earlier completion and the jellies held, then has TakeAsked remove them from
 * the shared PlayerBags before it records the completion. State reads that same record, so a
 * packet built after the hand-in shows the quest completed.
 */
#include "tools/testserver/DemoEventQuest.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/text/TextConvert.h"
#include "rules/items/QdItemChangeEvent.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/Quests.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kRunning = 0;
constexpr uint8_t kWithState = 1;

}  // namespace

DemoEventQuest::DemoEventQuest(PlayerBags& bags) : m_kBags(bags), m_kGuide(std::string(Quests::kGuideGuid)) {}

void DemoEventQuest::Register(WorldPacketTable& table) {
  table.Add(kEventQuestHandIn, [this](WorldStep& step, Kt::Stream& body) { return OnHandIn(step, body); });
  // The completion belongs to the session, so a player who comes back under a new session can do
  // the quest again.
  table.AddLeave([this](const Kt::GUID& session) { m_kCompleted.erase(session); });
}

Kt::Stream DemoEventQuest::State(const Kt::GUID& session) const {
  Kt::Stream state(kEventQuestState);
  state.Push(kRunning);
  state.Push(kWithState);
  // 1 once this session has handed the jellies in, 0 before.
  state.Push(static_cast<uint8_t>(m_kCompleted.count(session) != 0 ? 1 : 0));
  state.Push(std::wstring(L"Slime Jelly Harvest"));
  state.Push(std::wstring(L"The meadow's cooks need slime jelly."));
  state.Push(std::wstring(L"Bring three slime jellies to the guide."));
  state.Push(std::wstring(L"Jelly, traveller?"));
  state.Push(std::wstring(L"Three, no fewer."));
  state.Push(std::wstring(L"The cooks thank you."));
  state.Push(uint32_t{1});
  state.Push(kAskedItem);
  state.Push(int32_t{kAskedCount});
  state.Push(uint32_t{0});  // no reward items
  state.Push(int64_t{0});   // nor money
  return state;
}

WorldAnswer DemoEventQuest::OnHandIn(WorldStep& step, Kt::Stream& body) {
  Kt::GUID npc;
  if (!ReadClientValue(body, npc) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const std::string what = "event quest handed in at " + MB(npc.str());
  const Kt::GUID& session = step.key.SessionGuid;
  const uint32_t held = Held(session);
  std::string refusal;
  // The first reason that applies is the one logged, so a player who has completed the quest hears
  // of that and not of the missing jellies.
  if (npc != m_kGuide) refusal = "not the guide";
  else if (m_kCompleted.count(session) != 0) refusal = "completed already";
  else if (held < kAskedCount) refusal = std::to_string(held) + " of " + std::to_string(kAskedCount) + " jellies held";
  if (!refusal.empty()) {
    step.Log(what + " refused: " + refusal);
    return WorldAnswer::Taken;
  }
  // Only reached with at least kAskedCount held, which TakeAsked relies on: it does not check
  // again.
  TakeAsked(step);
  m_kCompleted.insert(session);
  step.Send(Kt::Stream(kEventQuestDone));
  step.Log(what + ": " + std::to_string(kAskedCount) + " of item " + std::to_string(kAskedItem) +
           " taken (12348), completed (17409)");
  return WorldAnswer::Taken;
}

uint32_t DemoEventQuest::Held(const Kt::GUID& session) const {
  uint32_t held = 0;
  // Adds up all stacks, so three jellies spread over several positions count as well as one stack
  // of three.
  for (const SItemPos& pos : m_kBags.Holding(session, kAskedItem)) held += m_kBags.At(session, pos).Count();
  return held;
}

// From the first stacks on, as many as asked.
void DemoEventQuest::TakeAsked(WorldStep& step) {
  const Kt::GUID& session = step.key.SessionGuid;
  std::vector<QdItemChangeEvent> events;
  // Still to be taken. With stacks of 2 and 5, the first pass takes 2 and leaves 1 to go; the
  // second takes 1 and puts a stack of 4 back.
  uint16_t left = kAskedCount;
  for (const SItemPos& pos : m_kBags.Holding(session, kAskedItem)) {
    if (left == 0) break;
    const QdBase_Item before = m_kBags.At(session, pos);
    const uint16_t taken = std::min(left, before.Count());
    left = static_cast<uint16_t>(left - taken);
    QdBase_Item after = before;
    // A stack used up is taken out of the bag and reported as changing to an empty item, so no
    // stack with count 0 is left behind.
    if (taken == before.Count()) {
      after = QdBase_Item();
      m_kBags.Take(session, pos);
    } else {
      after.SetCount(static_cast<uint16_t>(before.Count() - taken));
      m_kBags.Place(session, pos, after);
    }
    // Each change carries the item as it was and as it is now, which is why before is copied ahead
    // of the bag's update.
    events.push_back(PositionChange(pos, before, after));
  }
  // All touched positions go out in one packet, after the bag itself is up to date.
  step.Send(MakeItemChange(step.character.guid, events));
}

}  // namespace testserver
