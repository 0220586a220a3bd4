/*
 * Holds a counted reference to one particle for a script. Copies of the value share the instance,
 * and the two published methods leave it as it is.
 */
#include "client/script/feature/lwParticle.h"

#include "client/script/LuaClass.h"
#include "client/world/effects/QdParticle.h"

lwParticle::lwParticle(lua_tinker::Handle<QdParticle> kHandle) : m_spParticle(kHandle.pointer) {}

lwParticle::lwParticle(NiPointer<QdParticle> spParticle) : m_spParticle(std::move(spParticle)) {}

// The destructor and the copies are defaulted here because the header only declares QdParticle,
// while the smart pointer needs the full type to count references.
lwParticle::~lwParticle() = default;

lwParticle::lwParticle(const lwParticle& kOther) = default;

lwParticle& lwParticle::operator=(const lwParticle& kOther) = default;

bool lwParticle::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwParticle>(L, "Particle")
      .SetConstructor<lua_tinker::Handle<QdParticle>>()
      .AddMethod("SetTrigger", &lwParticle::SetTrigger)
      .AddMethod("SetVelocity", &lwParticle::SetVelocity);
  return true;
}

QdParticle* lwParticle::Get() const { return m_spParticle; }

bool lwParticle::SetTrigger(const char*, int32_t, int32_t) { return true; }

void lwParticle::SetVelocity(lwPoint3) {}
