#pragma once
// Where the skill areas reach the client's scene-file cache: a shared clone
// of a cached scene (the selection markers) and a deep copy whose geometry
// may be rewritten (the textured area markers); the pilot's action id of an
// action kind (the default attack is kind 1045), the system timer in
// milliseconds, and the renderer's cull-and-draw of a scene. Those parts
// set them at start-up; an empty hook loads, finds or draws nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"

class IActionPilot;
class NiCamera;
class NiNode;
class NiRenderer;

struct SkillAreaSeams {
  std::function<NiPointer<NiNode>(const std::string& path)> getNif;
  std::function<NiPointer<NiNode>(const std::string& path)> getNifDeepCopy;
  std::function<std::string(const IActionPilot& pilot, int32_t kind)> findActionID;
  std::function<uint32_t()> timeGetTime;
  std::function<void(NiRenderer* renderer, const NiCamera* camera, NiNode* scene)> cullAndDraw;

  static SkillAreaSeams& Get();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
