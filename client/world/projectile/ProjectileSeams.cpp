/*
 * Keeps the single process-wide set of hooks, built on first use, and reports the empty ones by
 * name. A new hook must also be added to the NeutralEntries list to be reported.
 */
#include "client/world/projectile/ProjectileSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

ProjectileSeams& ProjectileSeams::Get() {
  static ProjectileSeams seams;
  return seams;
}

std::vector<std::string> ProjectileSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(ProjectileSeams, getNif, setTextureSearchPath, makeTrail, finishTrail, attachCircleShadow,
                            playSound, attachEquipParticle, setParticleEmitters);
}

NEUTRAL_TABLE(ProjectileSeams, "ProjectileSeams", [] { return ProjectileSeams::Get().NeutralEntries(); });
