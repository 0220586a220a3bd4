/*
 * Checks a talk request's GUID against a list of NPCs and runs the store opener kept for it, if
 * there is one. The constructor lists two NPCs without stores; AddStoreNpc adds those with one.
 */
#include "tools/testserver/NpcTalk.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/text/TextConvert.h"
#include "tools/testserver/Quests.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

NpcTalk::NpcTalk()
    : m_kNpcs{Kt::GUID(std::string(Quests::kGuideGuid)), Kt::GUID(std::string(kSmithGuid))} {}

void NpcTalk::Register(WorldPacketTable& table) {
  table.Add(kTalk, [this](WorldStep& step, Kt::Stream& body) { return OnTalk(step, body); });
}

// Both members are needed: OnTalk looks in the list first and would refuse an NPC found only in
// m_kStores. The opener must hold a function, as it is called untested.
void NpcTalk::AddStoreNpc(const Kt::GUID& npc, StoreOpener open) {
  m_kNpcs.push_back(npc);
  m_kStores[npc] = std::move(open);
}

WorldAnswer NpcTalk::OnTalk(WorldStep& step, Kt::Stream& body) const {
  Kt::GUID npc;
  if (!ReadClientValue(body, npc) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const std::string name = MB(npc.str());
  if (std::find(m_kNpcs.begin(), m_kNpcs.end(), npc) == m_kNpcs.end()) {
    step.Log("talk with " + name + " refused: no NPC of the demo map");
  } else {
    step.Log("the player talks with the NPC " + name);
    const auto store = m_kStores.find(npc);
    if (store != m_kStores.end()) store->second(step);
  }
  return WorldAnswer::Taken;
}

}  // namespace testserver
