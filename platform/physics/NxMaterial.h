#pragma once
// A surface material of a scene, named by its 16-bit index.
#include "platform/physics/NxMaterialDesc.h"

class NxMaterial {
 public:
  explicit NxMaterial(NxMaterialIndex index) : m_index(index) {}
  NxMaterialIndex getMaterialIndex() const { return m_index; }
  void loadFromDesc(const NxMaterialDesc& desc);
  // The spring, when there is one, points into this material.
  void saveToDesc(NxMaterialDesc& desc) const;

 private:
  NxMaterialIndex m_index;
  NxMaterialDesc m_desc;
  NxSpringDesc m_spring;
  bool m_hasSpring = false;
};
