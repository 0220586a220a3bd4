/*
 * Counts the petitions each session sends and answers with that count, refusing further ones at a
 * limit. Both handlers work on the same m_kSent entry, so a count asked for after a petition
 * includes it.
 */
#include "tools/testserver/DemoPetition.h"

#include <string>
#include <utility>

#include "base/text/TextConvert.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void DemoPetition::Register(WorldPacketTable& table) {
  table.Add(kCountRequest, [this](WorldStep& step, Kt::Stream& body) { return OnCount(step, body); });
  table.Add(kPetition, [this](WorldStep& step, Kt::Stream& body) { return OnPetition(step, body); });
}

WorldAnswer DemoPetition::OnCount(WorldStep& step, Kt::Stream& body) {
  Kt::GUID member;
  // The GUID is read only to get past it to the end of the body; the count goes by session.
  if (!ReadClientValue(body, member) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const int32_t sent = m_kSent[step.key.SessionGuid];
  step.Log("petition count asked: " + std::to_string(sent) + " sent (50608)");
  Kt::Stream answer(kCountAnswer);
  answer.Push(sent);
  step.Send(std::move(answer));
  return WorldAnswer::Taken;
}

WorldAnswer DemoPetition::OnPetition(WorldStep& step, Kt::Stream& body) {
  Kt::GUID member;
  std::wstring name, title, note;
  if (!ReadClientValue(body, member) || !ReadClientText(body, name) || !ReadClientText(body, title) ||
      !ReadClientText(body, note) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  int32_t& sent = m_kSent[step.key.SessionGuid];
  // Tested before the increment, so the petition that brings the count to kMostPetitions still
  // goes through and the next is refused, leaving the count as it was.
  if (sent >= kMostPetitions) {
    step.Log("petition of " + MB(name) + " refused: " + std::to_string(sent) + " sent (50609)");
    // The refusal is the packet type alone, with no body.
    step.Send(Kt::Stream(kPetitionRefused));
    return WorldAnswer::Taken;
  }
  ++sent;
  step.Log("petition of " + MB(name) + ": \"" + MB(title) + "\", \"" + MB(note) + "\" (50606)");
  Kt::Stream answer(kPetitionSent);
  answer.Push(sent);
  step.Send(std::move(answer));
  return WorldAnswer::Taken;
}

}  // namespace testserver
