#pragma once
// Small scenes for the optimizer tests: triangle shapes, skinned shapes and
// key arrays, built in memory.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/animation/NiAnimationKey.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"

namespace optimizertest {

// A strip of triangles over a row of vertices 0, 1, 2, ... (each vertex at
// (i, i % 2, 0)); the triangles are (i, i + 1, i + 2).
NiTriShape* StripShape(uint16_t usVertices);

// A shape of one triangle per three positions, skinned to the bones with
// the weights given per vertex (bone index, weight).
NiTriShape* SkinnedShape(const std::vector<NiPoint3>& kPositions, const std::vector<NiAVObject*>& kBones,
                         const std::vector<std::vector<std::pair<uint32_t, float>>>& kWeights);

// A new key array of the content and type with the times and a value
// written by the caller through the returned pointer and the key size.
NiAnimationKey* NewKeys(NiAnimationKey::KeyContent eContent, NiAnimationKey::KeyType eType, uint32_t uiCount);
NiAnimationKey* KeyOf(NiAnimationKey* pkKeys, NiAnimationKey::KeyContent eContent, NiAnimationKey::KeyType eType,
                      uint32_t uiIndex);
void DeleteKeys(NiAnimationKey::KeyContent eContent, NiAnimationKey::KeyType eType, NiAnimationKey* pkKeys);

}  // namespace optimizertest
