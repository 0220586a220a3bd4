/*
 * Reads a hit report into a HitReport, has the fight strike its targets one after another, and
 * gathers what they yield into a single result vector. At least one strike has to succeed for an
 * answer to be built from the report's key, those results and the flight time. The handler keeps
 * nothing between reports; the fight it refers to is handed the step, the action and the target
 * each time.
 */
#include "tools/testserver/ProjectileHits.h"

#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "rules/skills/QdActionResultVector.h"
#include "tools/testserver/PlayerFight.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/WorldStep.h"

namespace testserver {

namespace {

// The projectile's identity, sent back as it came.
struct ProjectileKey {
  Kt::GUID caster;
  int32_t actionNo = 0;
  int32_t instance = 0;
  int32_t uid = 0;
  int32_t penetration = 0;
};

// A report as read from the body. The collision shapes are not kept, since neither the strikes nor
// the answer use them.
struct HitReport {
  ProjectileKey key;
  float flown = 0.0f;  // seconds since the projectile was fired
  std::vector<Kt::GUID> targets;
};

bool ReadHitReport(Kt::Stream& body, HitReport& report) {
  ProjectileKey& key = report.key;
  uint8_t count = 0;
  // The reads run left to right and stop at the first that fails, so their order is the order of
  // the fields in the body. The count is bounded here, before the loop relies on it.
  if (!ReadClientValue(body, key.caster) || !ReadClientValue(body, key.actionNo) ||
      !ReadClientValue(body, key.instance) || !ReadClientValue(body, key.uid) ||
      !ReadClientValue(body, key.penetration) || !ReadClientValue(body, report.flown) ||
      !ReadClientValue(body, count) || count > ProjectileHits::kMaxTargets) {
    return false;
  }
  for (uint8_t i = 0; i < count; ++i) {
    Kt::GUID target;
    uint8_t shape = 0;
    // The shape has to be read though it is dropped: it moves the cursor on to the next target's
    // GUID.
    if (!ReadClientValue(body, target) || !ReadClientValue(body, shape)) return false;
    report.targets.push_back(target);
  }
  return AtBodyEnd(body);
}

Kt::Stream MakeHitAnswer(const HitReport& report, const QdActionResultVector& results) {
  Kt::Stream packet(ProjectileHits::kHitAnswer);
  packet.Push(report.key.caster);
  packet.Push(report.key.actionNo);
  packet.Push(report.key.instance);
  packet.Push(report.key.uid);
  packet.Push(report.key.penetration);
  results.WriteToPacket(packet);
  packet.Push(report.flown);
  return packet;
}

}  // namespace

void ProjectileHits::Register(WorldPacketTable& table) {
  table.Add(kHitReport, [this](WorldStep& step, Kt::Stream& body) { return OnReport(step, body); });
}

WorldAnswer ProjectileHits::OnReport(WorldStep& step, Kt::Stream& body) {
  HitReport report;
  if (!ReadHitReport(body, report)) return WorldAnswer::Malformed;
  const std::string hit = "projectile " + std::to_string(report.key.uid) + " of action " +
                          std::to_string(report.key.actionNo);
  // A foreign caster is refused before any target is struck, and as Taken, not Malformed, because
  // the body itself was well formed.
  if (report.key.caster != step.character.guid) {
    step.Log(hit + " refused: the caster " + MB(report.key.caster.str()) + " is not the player");
    return WorldAnswer::Taken;
  }
  // Shared by all strikes of the report: with three targets of which one is struck, one answer
  // still goes out, and the two refusals show only in the log.
  QdActionResultVector results;
  bool struck = false;
  for (const Kt::GUID& target : report.targets) {
    std::string outcome;
    if (m_kFight.HitFromAfar(step, report.key.actionNo, target, results, outcome)) {
      struck = true;
      step.Log(hit + " on the monster: " + outcome);
    } else {
      step.Log(hit + " on " + MB(target.str()) + " refused: " + outcome);
    }
  }
  if (!struck) {
    step.Log(hit + ": nothing struck, no answer");
    return WorldAnswer::Taken;
  }
  // Must stay ahead of AfterHitFromAfar, so that the client has the hit before whatever follows
  // from it.
  step.Send(MakeHitAnswer(report, results));
  step.Log(hit + ": 81 sent");
  m_kFight.AfterHitFromAfar(step, report.key.actionNo, static_cast<uint32_t>(report.key.instance), results);
  return WorldAnswer::Taken;
}

}  // namespace testserver
