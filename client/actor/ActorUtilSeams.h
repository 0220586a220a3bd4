#pragma once
// Where the actor utilities reach parts of the client that come after
// them: the particle manager, the worker that deletes scene objects, the
// job-skill locations, the help system's guide and the achievement table.
// Those parts set the hooks through ActorUtilSeams::Get(); a hook left
// empty finds nothing (no particle, no tool, no guide, achievement 0).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "engine/system/NiPointer.h"

class NiAVObject;

struct ActorUtilSeams {
  // A particle of the effect definitions at the scale, or null.
  std::function<NiPointer<NiAVObject>(const std::string& particle, float scale)> makeParticle;
  // Deletes a scene object on the worker.
  std::function<void(NiAVObject* object)> deleteObject;
  // The tool type (1 to 5) and flag of the job-skill location of a trigger.
  std::function<bool(const std::string& triggerID, int32_t& toolType, bool& flag)> jobSkillTool;
  // The GUID of the help system's guide actor.
  std::function<Kt::GUID()> guideGuid;
  // The title number of the achievement a (title) item number stands for,
  // which also identifies the achievement; 0 without one.
  std::function<int32_t(int32_t itemNo)> achievementNo;

  static ActorUtilSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
