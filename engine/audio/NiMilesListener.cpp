/*
 * Sends the scene listener's place, facing and velocity to the Miles driver and reads them back in
 * engine terms. Each direction of travel flips the sign of z, so a value written and read again
 * keeps its sign. Without a driver, Update does nothing.
 */
#include "engine/audio/NiMilesListener.h"

#include "engine/audio/NiMilesAudioSystem.h"

NiImplementTypeRecord(NiMilesListener, NiAudioListener);

namespace {
HDIGDRIVER Driver() {
  auto* system = static_cast<NiMilesAudioSystem*>(NiAudioSystem::GetAudioSystem());
  return system != nullptr ? system->GetDriver() : nullptr;
}
}  // namespace

float NiMilesListener::VelocityScale() {
  NiAudioSystem* system = NiAudioSystem::GetAudioSystem();
  // Dividing engine units per second by this gives metres per millisecond. At 50 units per metre
  // the scale is 50000, so a speed of 100 becomes 0.002, which is 2 metres per second.
  return (system != nullptr ? system->GetUnitsPerMeter() : 1.0f) * 1000.0f;
}

void NiMilesListener::Update() {
  HDIGDRIVER driver = Driver();
  if (driver == nullptr) return;
  const NiPoint3& position = GetWorldTranslate();
  NiPoint3 face = GetWorldRotate() * m_kDirection;
  NiPoint3 up = GetWorldRotate() * m_kUp;
  float k = VelocityScale();
  // Positions go out in engine units; the system's distance factor covers their scale, whereas
  // velocities are converted here.
  AIL_set_listener_3D_position(driver, position.x, position.y, -position.z);
  AIL_set_listener_3D_orientation(driver, face.x, face.y, -face.z, up.x, up.y, -up.z);
  AIL_set_listener_3D_velocity_vector(driver, m_afVelocity[0] / k, m_afVelocity[1] / k, -m_afVelocity[2] / k);
}

NiPoint3 NiMilesListener::GetPosition() {
  NiPoint3 position = NiPoint3::ZERO;
  AIL_listener_3D_position(Driver(), &position.x, &position.y, &position.z);
  return NiPoint3(position.x, position.y, -position.z);
}

NiPoint3 NiMilesListener::GetVelocity() {
  NiPoint3 velocity = NiPoint3::ZERO;
  AIL_listener_3D_velocity(Driver(), &velocity.x, &velocity.y, &velocity.z);
  float k = VelocityScale();
  return NiPoint3(velocity.x * k, velocity.y * k, -velocity.z * k);
}

void NiMilesListener::GetOrientation(NiPoint3& direction, NiPoint3& up) {
  AIL_listener_3D_orientation(Driver(), &direction.x, &direction.y, &direction.z, &up.x, &up.y, &up.z);
  direction.z = -direction.z;
  up.z = -up.z;
}
