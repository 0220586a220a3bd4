#pragma once
// Where the skill areas reach the client's scene-file cache: a shared clone
// of a cached scene (the selection markers) and a deep copy whose geometry
// may be rewritten (the textured area markers). The effect core sets them
// at start-up; an empty hook loads nothing.
#include <functional>
#include <string>

class NiNode;

struct SkillAreaSeams {
  std::function<NiNode*(const std::string& path)> getNif;
  std::function<NiNode*(const std::string& path)> getNifDeepCopy;

  static SkillAreaSeams& Get();
};
