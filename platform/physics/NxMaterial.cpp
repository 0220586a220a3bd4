/*
 * Stores material settings and owns a copy of the optional spring, so the caller's spring need not
 * outlive the load.
 */
#include "platform/physics/NxMaterial.h"

#include "platform/physics/PhysicsStandIn.h"

void NxMaterial::loadFromDesc(const NxMaterialDesc& desc) {
  m_desc = desc;
  m_hasSpring = desc.spring != nullptr;
  if (m_hasSpring) m_spring = *desc.spring;
  // The caller's pointer is not kept; saveToDesc points at m_spring instead.
  m_desc.spring = nullptr;
  PhysicsStandIn::Record({"NxMaterial::loadFromDesc", this,
                          {float(m_index), desc.dynamicFriction, desc.staticFriction, desc.restitution,
                           m_hasSpring ? 1.0f : 0.0f}});
}

void NxMaterial::saveToDesc(NxMaterialDesc& desc) const {
  desc = m_desc;
  desc.spring = m_hasSpring ? &m_spring : nullptr;
}
