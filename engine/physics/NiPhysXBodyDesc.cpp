/*
 * Keeps one body description plus parallel lists of linear and angular velocities, and moves them
 * between scene files, SDK descriptions and live actors. Each velocity taken in passes through
 * SetStateVelocities, which applies the caller's rotation before storing. Reading a state out
 * applies the rotation given to that call, so a round trip needs the inverse rotation on the way
 * back. The velocities inside m_body itself are neither saved nor compared; the lists hold the
 * ones that count.
 */
#include "engine/physics/NiPhysXBodyDesc.h"

#include "engine/physics/NiPhysXStreamValues.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "platform/physics/NxActor.h"

NiImplementTypeRecord(NiPhysXBodyDesc, NiObject);

namespace {

// Velocities of one state: linear then angular, three floats each.
constexpr uint32_t BODY_STATE_BYTES = 24;

}  // namespace

// The clone gets its own copies of both velocity lists, so later state changes on one object don't
// reach the other.
NiObject* NiPhysXBodyDesc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXBodyDesc;
  RegisterClone(clone, kContext);
  clone->m_body = m_body;
  clone->m_linear = m_linear;
  clone->m_angular = m_angular;
  return clone;
}

// The read order must match SaveToStream field for field, since the values carry no tags here.
void NiPhysXBodyDesc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  float f[5];
  uint32_t states = 0;
  // The state count is checked against 24 bytes per state before the lists are sized from it.
  // Failure up to this point leaves the velocity lists as they were.
  if (!ReadPose(kStream, m_body.massLocalPose) || !ReadVec3(kStream, m_body.massSpaceInertia) ||
      !kStream.ReadValue(m_body.mass) || !kStream.ReadValue(states) ||
      !kStream.CheckArraySize(states, BODY_STATE_BYTES))
    return;
  // Both lists get the same length, because GetStateCount looks at m_linear alone and its result
  // is used to index m_angular too.
  m_linear.assign(states, NxVec3());
  m_angular.assign(states, NxVec3());
  for (uint32_t i = 0; i < states; ++i)
    if (!ReadVec3(kStream, m_linear[i]) || !ReadVec3(kStream, m_angular[i])) return;
  // The five floats pass through a local array, so a failed read leaves the matching body fields
  // unchanged.
  if (!kStream.ReadValues(f, 5)) return;
  m_body.wakeUpCounter = f[0];
  m_body.linearDamping = f[1];
  m_body.angularDamping = f[2];
  m_body.maxAngularVelocity = f[3];
  m_body.CCDMotionThreshold = f[4];
  kStream.ReadValue(m_body.flags);
  kStream.ReadValue(m_body.sleepLinearVelocity);
  kStream.ReadValue(m_body.sleepAngularVelocity);
  kStream.ReadValue(m_body.solverIterationCount);
}

void NiPhysXBodyDesc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  WritePose(kStream, m_body.massLocalPose);
  WriteVec3(kStream, m_body.massSpaceInertia);
  kStream.WriteValue(m_body.mass);
  kStream.WriteValue(GetStateCount());
  // Linear and angular velocity alternate per state, so two states are written as linear 0,
  // angular 0, linear 1, angular 1.
  for (uint32_t i = 0; i < GetStateCount(); ++i) {
    WriteVec3(kStream, m_linear[i]);
    WriteVec3(kStream, m_angular[i]);
  }
  const float f[5] = {m_body.wakeUpCounter, m_body.linearDamping, m_body.angularDamping, m_body.maxAngularVelocity,
                      m_body.CCDMotionThreshold};
  kStream.WriteValues(f, 5);
  kStream.WriteValue(m_body.flags);
  kStream.WriteValue(m_body.sleepLinearVelocity);
  kStream.WriteValue(m_body.sleepAngularVelocity);
  kStream.WriteValue(m_body.solverIterationCount);
}

bool NiPhysXBodyDesc::IsEqual(const NiObject* pkOther) const {
  // Must come first: the cast below needs an object of this class.
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* other = static_cast<const NiPhysXBodyDesc*>(pkOther);
  const NxBodyDesc& a = m_body;
  const NxBodyDesc& b = other->m_body;
  // Comparing the lists also compares their lengths, so differing state counts make the objects
  // unequal. Floats are compared exactly, with no tolerance.
  return a.massLocalPose == b.massLocalPose && m_linear == other->m_linear && m_angular == other->m_angular &&
         a.massSpaceInertia == b.massSpaceInertia && a.mass == b.mass && a.wakeUpCounter == b.wakeUpCounter &&
         a.linearDamping == b.linearDamping && a.angularDamping == b.angularDamping &&
         a.maxAngularVelocity == b.maxAngularVelocity && a.CCDMotionThreshold == b.CCDMotionThreshold &&
         a.flags == b.flags && a.sleepLinearVelocity == b.sleepLinearVelocity &&
         a.sleepAngularVelocity == b.sleepAngularVelocity && a.solverIterationCount == b.solverIterationCount;
}

void NiPhysXBodyDesc::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("massSpaceInertia", static_cast<const void*>(&m_body.massSpaceInertia)));
  kLines.Add(NiMakeDebugString("mass", m_body.mass));
  kLines.Add(NiMakeDebugString("wakeUpCounter", m_body.wakeUpCounter));
  kLines.Add(NiMakeDebugString("linearDamping", m_body.linearDamping));
  kLines.Add(NiMakeDebugString("angularDamping", m_body.angularDamping));
  kLines.Add(NiMakeDebugString("maxAngularVelocity", m_body.maxAngularVelocity));
  kLines.Add(NiMakeDebugString("CCDMotionThreshold", m_body.CCDMotionThreshold));
  kLines.Add(NiMakeDebugString("flags", m_body.flags));
  kLines.Add(NiMakeDebugString("sleepLinearVelocity", m_body.sleepLinearVelocity));
  kLines.Add(NiMakeDebugString("sleepAngularVelocity", m_body.sleepAngularVelocity));
  kLines.Add(NiMakeDebugString("solverIterationCount", m_body.solverIterationCount));
}

bool NiPhysXBodyDesc::ToBodyDesc(NxBodyDesc& desc, uint32_t state, const NxMat33& rotation) const {
  if (state >= GetStateCount()) return false;
  // Copies the whole description first, then replaces its two velocities; in the opposite order
  // the copy would overwrite the rotated values.
  desc = m_body;
  desc.linearVelocity = rotation * m_linear[state];
  desc.angularVelocity = rotation * m_angular[state];
  return true;
}

void NiPhysXBodyDesc::FromBodyDesc(const NxBodyDesc& desc, const NxMat33& rotation) {
  m_body = desc;
  // Only state 0 is replaced, or created when there is none. Later states keep their velocities
  // even though the body description has changed.
  SetStateVelocities(desc.linearVelocity, desc.angularVelocity, 0, rotation);
}

uint32_t NiPhysXBodyDesc::AddStateFromActor(const NxActor& actor, const NxMat33& rotation) {
  // The current count is one past the last state, so passing it on makes SetStateVelocities grow
  // the lists by one. With 2 states the new index is 2 and the count becomes 3.
  uint32_t index = GetStateCount();
  SetStateVelocities(actor.getLinearVelocity(), actor.getAngularVelocity(), index, rotation);
  return index;
}

bool NiPhysXBodyDesc::UpdateStateFromActor(const NxActor& actor, uint32_t state, const NxMat33& rotation) {
  // Without this check SetStateVelocities would grow the lists instead of refusing the index.
  if (state >= GetStateCount()) return false;
  SetStateVelocities(actor.getLinearVelocity(), actor.getAngularVelocity(), state, rotation);
  return true;
}

// Puts back velocities only; pose, mass and damping of the actor are not touched.
bool NiPhysXBodyDesc::RestoreStateToActor(NxActor& actor, uint32_t state, const NxMat33& rotation) const {
  if (state >= GetStateCount()) return false;
  actor.setLinearVelocity(rotation * m_linear[state]);
  actor.setAngularVelocity(rotation * m_angular[state]);
  return true;
}

void NiPhysXBodyDesc::SetStateVelocities(const NxVec3& linear, const NxVec3& angular, uint32_t state,
                                         const NxMat33& rotation) {
  // Both lists grow together to keep their lengths equal. Setting state 3 when one state exists
  // makes four; states 1 and 2 hold default-constructed vectors until they are set.
  if (state >= GetStateCount()) {
    m_linear.resize(state + 1);
    m_angular.resize(state + 1);
  }
  m_linear[state] = rotation * linear;
  m_angular[state] = rotation * angular;
}
