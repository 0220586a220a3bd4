#include "tools/testserver/EmporiaBoard.h"

#include <chrono>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kNoCycle = 0;
constexpr size_t kGrades = 5;
// Between 1601 and 1970, in 100-nanosecond units.
constexpr int64_t kFileTimeAtUnixEpoch = 116444736000000000LL;

int64_t FileTimeNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kFileTimeAtUnixEpoch + std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() * 10;
}

// A grade of the emporia without an owner: the emporia and the grade, no
// owner mode and no owner guild, a zero time stamp, its functions left out.
void WriteFreeGrade(Kt::Stream& packet, const Kt::GUID& emporia, uint8_t grade) {
  packet.Push(emporia);
  packet.Push(grade);
  packet.Push(uint8_t{0});
  packet.Push(Kt::GUID());
  packet.Push(Kt::GUID());
  packet.Push(uint8_t{1});
}

}  // namespace

void EmporiaBoard::Register(WorldPacketTable& table) { table.Add(kEmporiaStatusRequest, &EmporiaBoard::OnStatusRequest); }

WorldAnswer EmporiaBoard::OnStatusRequest(WorldStep& step, Kt::Stream& body) {
  Kt::GUID emporia;
  uint32_t kind = 0;
  if (!ReadClientValue(body, emporia) || !ReadClientValue(body, kind) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  Kt::Stream status(kEmporiaStatus, kind);
  status.Push(emporia);
  if (emporia != Kt::GUID(std::string(kEmporiaGuid))) {
    status.Push(kNoCycle);
    step.Send(std::move(status));
    step.Log("no emporia " + MB(emporia.str()) + ": no cycle");
    return WorldAnswer::Taken;
  }
  status.Push(kChallenging);
  status.Push(kApplicants);
  status.Push(kChallengeMoney);
  status.Push(FileTimeNow() + kBattleIn);
  // The battle tree: no participants, no grade challenges, no tournament.
  for (int i = 0; i < 3; ++i) status.Push(uint32_t{0});
  for (uint8_t grade = 1; grade <= kGrades; ++grade) WriteFreeGrade(status, emporia, grade);
  step.Send(std::move(status));
  step.Log("the Reed Keep's board: the challenge runs, " + std::to_string(kApplicants) + " guilds applied");
  return WorldAnswer::Taken;
}

}  // namespace testserver
