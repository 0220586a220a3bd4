/*
 * Gives a moving player a key for its next session and ends the present one after a delay. OnMove
 * stores the key and the time of the notice, OnTick compares that time with the clock and queues
 * the close, and Redeem trades the key for the character. Leaving clears only m_kClosing, so the
 * key outlives the session that asked for it.
 */
#include "tools/testserver/ChannelMove.h"

#include <iterator>
#include <string>
#include <utility>

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr uint8_t kMoveFlag = 1;
constexpr uint8_t kSelectionFlag = 0;

}  // namespace

void ChannelMove::Register(WorldPacketTable& table) {
  table.Add(kConnectChannel, [this](WorldStep& step, Kt::Stream& body) { return OnMove(step, body); });
  table.AddTick([this](WorldStep& step) { OnTick(step); });
  table.AddLeave([this](const Kt::GUID& session) { m_kClosing.erase(session); });
}

std::optional<Kt::GUID> ChannelMove::Redeem(const Kt::GUID& key) {
  const auto found = m_kKeys.find(key);
  if (found == m_kKeys.end()) return std::nullopt;
  const Kt::GUID character = found->second;
  m_kKeys.erase(found);
  return character;
}

WorldAnswer ChannelMove::OnMove(WorldStep& step, Kt::Stream& body) {
  int16_t realmNo = 0, channelNo = 0;
  uint8_t flag = 0;
  if (!ReadClientValue(body, realmNo) || !ReadClientValue(body, channelNo) || !ReadClientValue(body, flag) ||
      !AtBodyEnd(body) || (flag != kMoveFlag && flag != kSelectionFlag)) {
    return WorldAnswer::Malformed;
  }
  const std::string where = "realm " + std::to_string(realmNo) + " channel " + std::to_string(channelNo);
  // Both flags take the same path below; they differ only in this log text.
  const std::string what = flag == kMoveFlag ? " moves to " : " goes back to the character selection from ";
  // A second request during the wait would otherwise replace the key the client was just sent.
  if (m_kClosing.count(step.key.SessionGuid) != 0) {
    step.Log("a move to " + where + " refused: the player is already moving");
    return WorldAnswer::Taken;
  }
  QdChannel channel;
  if (m_kRealms.GetChannel(realmNo, channelNo, channel) != 0 || !channel.IsAlive()) {
    step.Log("a move to " + where + " refused: no such open channel");
    return WorldAnswer::Taken;
  }
  // A new move replaces the character's earlier key.
  for (auto it = m_kKeys.begin(); it != m_kKeys.end();) {
    it = it->second == step.character.guid ? m_kKeys.erase(it) : std::next(it);
  }
  Kt::GUID key;
  key.Generate();
  m_kKeys[key] = step.character.guid;
  Kt::Stream notice(kChannelChange);
  notice.Push(key);
  step.Send(std::move(notice));
  m_kClosing[step.key.SessionGuid] = m_kClock();
  step.Log(MB(step.character.name) + what + where + "; 116 sent");
  return WorldAnswer::Taken;
}

void ChannelMove::OnTick(WorldStep& step) {
  const auto found = m_kClosing.find(step.key.SessionGuid);
  // A notice sent at 1000 closes the session at the first tick from 1300 on.
  if (found == m_kClosing.end() || m_kClock() < found->second + kCloseAfterMs) return;
  // Forgotten here so that later ticks do not queue the close again.
  m_kClosing.erase(found);
  step.Log("closed for the channel move");
  // The stream is empty; the true is what asks for the close.
  step.out.push_back({step.key, Kt::Stream(), true});
}

}  // namespace testserver
