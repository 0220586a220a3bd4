#pragma once
// One collision sphere of a projectile: its radius (before the projectile's
// collision scale), the node of the projectile's scene that carries it
// (empty, or a name the scene lacks: the scene root), and that node's world
// position at the previous test ((0, 0, 0): none).
#include <string>

#include "engine/system/NiPoint3.h"

struct SProjectileCollItem {
  float m_fRange = 0.0f;
  std::string m_kTargetNode;
  NiPoint3 m_kPrevPos = NiPoint3(0.0f, 0.0f, 0.0f);
};
