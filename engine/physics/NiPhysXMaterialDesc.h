#pragma once
// One physics material of a scene snapshot: its SDK index and one SDK
// material description, with an optional spring, per snapshot state.
#include <optional>
#include <vector>

#include "engine/scene/NiObject.h"
#include "platform/physics/NxMaterialDesc.h"

class NxMaterial;

class NiPhysXMaterialDesc : public NiObject {
  NiDeclareTypeRecord

 public:
  explicit NiPhysXMaterialDesc(NxMaterialIndex index = 0) : m_index(index) {}

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Equal states; the index is not compared.
  bool IsEqual(const NiObject* pkOther) const override;
  bool CanSkip() const override { return true; }

  // The spring, when there is one, points into this description. False for
  // a state past the count.
  virtual bool ToMaterialDesc(NxMaterialDesc& desc, uint32_t state) const;
  virtual bool ToMaterial(NxMaterial& material, uint32_t state) const;
  // Overwrites a state or, at the count, appends one; further is refused.
  virtual bool SetMaterialDesc(const NxMaterialDesc& desc, uint32_t state);
  virtual bool FromMaterial(const NxMaterial& material, uint32_t state);

  NxMaterialIndex GetIndex() const { return m_index; }
  void SetIndex(NxMaterialIndex index) { m_index = index; }
  uint32_t GetStateCount() const { return static_cast<uint32_t>(m_states.size()); }
  // Equal friction, restitution, anisotropy, flags, combine modes and spring.
  bool StateEquals(uint32_t state, const NxMaterialDesc& desc) const;

 private:
  struct State {
    NxMaterialDesc desc;  // its spring pointer is never set
    std::optional<NxSpringDesc> spring;
  };

  NxMaterialIndex m_index;
  std::vector<State> m_states;
};
