/*
 * Builds a small skin whose bone matrices are easy to predict, and reads the matrices back as raw
 * floats by bone and register.
 */
#pragma once
// A skin for the renderer's tests: three bones under a root, bone b at
// (b + 1, 0, 0), skin-to-bone and skin transform the identity.
#include <cstdint>

#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/system/NiPointer.h"

namespace rendertest {

struct BoneMatrixScene {
  NiPointer<NiNode> m_spRoot = new NiNode;
  NiPointer<NiNode> m_aspBones[3] = {new NiNode, new NiNode, new NiNode};
  NiPointer<NiSkinInstance> m_spSkin;

  BoneMatrixScene() {
    auto* pkRecords = new NiSkinData::BoneRecord[3];
    NiAVObject* apkBones[3];
    for (uint32_t b = 0; b < 3; ++b) {
      pkRecords[b].m_kSkinToBone.MakeIdentity();
      m_aspBones[b]->SetTranslate(NiPoint3(float(b + 1), 0.0f, 0.0f));
      // The bones are not attached to the root, so updating the root would not reach them; each
      // bone is updated by itself after its move.
      m_aspBones[b]->Update(0.0f);
      apkBones[b] = m_aspBones[b];
    }
    NiTransform kIdentity;
    kIdentity.MakeIdentity();
    NiPoint3 akVertices[1];
    m_spSkin = new NiSkinInstance(new NiSkinData(3, pkRecords, kIdentity, akVertices), m_spRoot, apkBones);
  }
  // A register is four floats. With three registers a bone, bone 1, register 2 starts at float (1
  // x 3 + 2) x 4 = 20.
  const float* Register(uint32_t uiBone, uint32_t uiRegister) const {
    const auto* pfMatrices = static_cast<const float*>(m_spSkin->GetBoneMatrices());
    return pfMatrices + (uiBone * m_spSkin->GetBoneMatrixRegisters() + uiRegister) * 4;
  }
};

}  // namespace rendertest
