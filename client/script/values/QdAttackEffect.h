#pragma once
// The effect an attack action shows for an item model: the action it
// belongs to, the node it is attached to, the effect and its scale. The
// item model owns its records.
#include <string>

struct QdAttackEffect {
  std::string kActionID;
  std::string kNodeName = "char_root";
  std::string kEffectName;
  float fScale = 1.0f;
};
