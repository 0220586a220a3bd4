/*
 * Keeps a material's settings as a row of states and moves them between the SDK, the stream and
 * clones. SetMaterialDesc stores what comes from the SDK, and FromMaterial goes through it;
 * ToMaterialDesc hands a state back, and ToMaterial and IsEqual build on it. A spring is held by
 * value beside its description, and a pointer to it is made only when a description is handed out.
 * States are numbered without gaps, because one can only be overwritten or appended at the end.
 */
#include "engine/physics/NiPhysXMaterialDesc.h"

#include "engine/physics/NiPhysXStreamValues.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxMaterial.h"

NiImplementTypeRecord(NiPhysXMaterialDesc, NiObject);

namespace {

// The smallest state in a file: eight floats, three words and the spring byte.
constexpr uint32_t MATERIAL_STATE_BYTES = 45;

// Leaves the spring out, since descriptions hold it by pointer and equal springs may lie at
// different addresses; StateEquals compares the spring values.
bool SameSettings(const NxMaterialDesc& a, const NxMaterialDesc& b) {
  return a.dynamicFriction == b.dynamicFriction && a.staticFriction == b.staticFriction &&
         a.restitution == b.restitution && a.dynamicFrictionV == b.dynamicFrictionV &&
         a.staticFrictionV == b.staticFrictionV && a.dirOfAnisotropy == b.dirOfAnisotropy && a.flags == b.flags &&
         a.frictionCombineMode == b.frictionCombineMode && a.restitutionCombineMode == b.restitutionCombineMode;
}

}  // namespace

NiObject* NiPhysXMaterialDesc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXMaterialDesc(m_index);
  RegisterClone(clone, kContext);
  // Copying the vector copies each spring too, so the clone holds no pointer into this object.
  clone->m_states = m_states;
  return clone;
}

void NiPhysXMaterialDesc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint32_t states = 0;
  if (!kStream.ReadValue(m_index) || !kStream.ReadValue(states) ||
      !kStream.CheckArraySize(states, MATERIAL_STATE_BYTES))
    return;
  // The count is checked against the smallest state size before the vector is sized from it. If a
  // later read fails, the vector keeps its full length and the states not yet reached stay at
  // their defaults.
  m_states.assign(states, State());
  for (State& state : m_states) {
    NxMaterialDesc& d = state.desc;
    float f[5];
    uint8_t hasSpring = 0;
    if (!kStream.ReadValues(f, 5) || !ReadVec3(kStream, d.dirOfAnisotropy) || !kStream.ReadValue(d.flags) ||
        !kStream.ReadValue(d.frictionCombineMode) || !kStream.ReadValue(d.restitutionCombineMode) ||
        !kStream.ReadValue(hasSpring))
      return;
    d.dynamicFriction = f[0];
    d.staticFriction = f[1];
    d.restitution = f[2];
    d.dynamicFrictionV = f[3];
    d.staticFrictionV = f[4];
    if (!hasSpring) continue;
    float s[3];
    if (!kStream.ReadValues(s, 3)) return;
    // The file order is damper, spring, target, while the struct starts with the spring: 0.5, 20,
    // 0 in the file becomes spring 20, damper 0.5, target 0. SaveToStream must keep the same
    // order.
    state.spring = NxSpringDesc{s[1], s[0], s[2]};  // damper comes first
  }
}

void NiPhysXMaterialDesc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(m_index);
  kStream.WriteValue(GetStateCount());
  for (const State& state : m_states) {
    const NxMaterialDesc& d = state.desc;
    const float f[5] = {d.dynamicFriction, d.staticFriction, d.restitution, d.dynamicFrictionV, d.staticFrictionV};
    kStream.WriteValues(f, 5);
    WriteVec3(kStream, d.dirOfAnisotropy);
    kStream.WriteValue(d.flags);
    kStream.WriteValue(d.frictionCombineMode);
    kStream.WriteValue(d.restitutionCombineMode);
    kStream.WriteValue(static_cast<uint8_t>(state.spring ? 1 : 0));
    if (!state.spring) continue;
    const float s[3] = {state.spring->damper, state.spring->spring, state.spring->targetValue};
    kStream.WriteValues(s, 3);
  }
}

bool NiPhysXMaterialDesc::StateEquals(uint32_t state, const NxMaterialDesc& desc) const {
  if (state >= GetStateCount()) return false;
  const State& own = m_states[state];
  // Once both sides are known to have a spring or both to lack one, the next line can dereference
  // the stored spring whenever the given one exists.
  if (!SameSettings(own.desc, desc) || own.spring.has_value() != (desc.spring != nullptr)) return false;
  return !desc.spring || *own.spring == *desc.spring;
}

bool NiPhysXMaterialDesc::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* other = static_cast<const NiPhysXMaterialDesc*>(pkOther);
  if (other->GetStateCount() != GetStateCount()) return false;
  for (uint32_t i = 0; i < GetStateCount(); ++i) {
    NxMaterialDesc desc;
    other->ToMaterialDesc(desc, i);
    if (!StateEquals(i, desc)) return false;
  }
  return true;
}

bool NiPhysXMaterialDesc::ToMaterialDesc(NxMaterialDesc& desc, uint32_t state) const {
  if (state >= GetStateCount()) return false;
  desc = m_states[state].desc;
  // The stored pointer is null, so it is set here to this object's own spring. It goes stale when
  // the state's spring is replaced or when appending a state moves the vector.
  desc.spring = m_states[state].spring ? &*m_states[state].spring : nullptr;
  return true;
}

bool NiPhysXMaterialDesc::ToMaterial(NxMaterial& material, uint32_t state) const {
  NxMaterialDesc desc;
  if (!ToMaterialDesc(desc, state)) return false;
  material.loadFromDesc(desc);
  return true;
}

bool NiPhysXMaterialDesc::SetMaterialDesc(const NxMaterialDesc& desc, uint32_t state) {
  // With two states, 0 and 1 overwrite, 2 appends and 3 is refused.
  if (state > GetStateCount()) return false;
  if (state == GetStateCount()) m_states.emplace_back();
  State& stored = m_states[state];
  stored.desc = desc;
  // The caller's spring may not outlive the call, so its pointer is dropped and the value copied
  // on the next line.
  stored.desc.spring = nullptr;
  stored.spring = desc.spring ? std::optional<NxSpringDesc>(*desc.spring) : std::nullopt;
  return true;
}

bool NiPhysXMaterialDesc::FromMaterial(const NxMaterial& material, uint32_t state) {
  NxMaterialDesc desc;
  material.saveToDesc(desc);
  return SetMaterialDesc(desc, state);
}
