#pragma once
// The small records an item model keeps from its ITEM file.
#include <cstdint>
#include <string>

#include "client/script/values/QdAttackEffect.h"
#include "client/world/objects/QdPOTParticleTable.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

struct stItemTrailInfo {
  bool bEnabled = false;
  std::string kTexture = "../Data/5_Effect/9_Tex/Trail.dds";
  int32_t iTotalTime = 300;
  int32_t iBrightTime = 100;
  float fExtendLength = 5.0f;
};

// The wearer's attack effects use the model's records as they are.
using stAttackEffectInfo = QdAttackEffect;

struct stItemParticleInfo {
  std::string kEffectID;
  std::string kTargetNode;
  float fScale = 1.0f;
  NiPoint3 kOffset = NiPoint3(0.0f, 0.0f, 0.0f);
  NiQuaternion kRotation = NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f);
};

struct stItemStatusEffect {
  std::string kStatusEffectID;
  int32_t iInstance = -1;
};

