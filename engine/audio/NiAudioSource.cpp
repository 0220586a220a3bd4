/*
 * Keeps the requested settings of one sound, and fades, compares, copies and streams them. The
 * plain setters store a value and report success, leaving overrides to act on a voice. SetFilename
 * changes the sound itself: it unloads the old one, clears the loaded flag and derives the short
 * name. Stream loading and copying both go through it, so its place among their steps matters.
 * FadeToGain sets up a fade that Update carries out through SetGain.
 */
#include "engine/audio/NiAudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NiAudioSystem.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/PathParts.h"

NiImplementTypeRecord(NiAudioSource, NiAVObject);

namespace {
// From this file version on the source keeps its own flag word.
constexpr uint32_t VERSION_OWN_FLAGS = 0x0A000102;  // 10.0.1.2
}  // namespace

NiAudioSource::NiAudioSource(int type) : m_iType(type) {
  NiAudioSystem::GetAudioSystem()->AddSource(this);
}

NiAudioSource::~NiAudioSource() {
  // Unlike the constructor, this allows for a missing system, since a source can outlive it.
  if (NiAudioSystem* system = NiAudioSystem::GetAudioSystem()) system->RemoveSource(this);
}

void NiAudioSource::SetSourceFlag(uint16_t mask, bool on) {
  m_usSourceFlags = on ? (m_usSourceFlags | mask) : (m_usSourceFlags & ~mask);
}

void NiAudioSource::SetFilename(const char* path) {
  // A null path counts as an empty one, which unloads the old sound and leaves both names empty.
  std::string newPath = path != nullptr ? path : "";
  if (!m_kFilename.empty()) {
    if (m_kFilename == newPath) return;
    Unload();
  }
  // Unload does not clear the loaded flag here, so it is cleared at this point for the new name.
  SetLoaded(false);
  m_kFilename = newPath;
  m_kShortName.clear();
  if (newPath.empty()) return;
  PathParts parts(newPath.c_str());
  // With drive and folders blanked, the parts join up to the file name alone: "C:\sounds\hit.wav"
  // gives "hit.wav". If the result cannot be built, the short name stays empty.
  parts.m_acDrive[0] = parts.m_acDir[0] = parts.m_acSubDir[0] = '\0';
  char shortName[260];
  if (parts.GetFullPath(shortName, sizeof(shortName))) m_kShortName = shortName;
}

// Checks just the preconditions: a file name is set and nothing is loaded yet. It opens no file
// and leaves the loaded flag as it is.
bool NiAudioSource::Load() {
  if (m_kFilename.empty() || IsLoaded()) {
    NiDebugOutput("Invalid filename or data already loaded\n");
    return false;
  }
  return true;
}

bool NiAudioSource::Unload() {
  if (!IsLoaded()) return false;
  ReleaseVoice();
  return true;
}

bool NiAudioSource::SetCone(float innerAngle, float outerAngle, float outerGain) {
  m_fConeInner = innerAngle;
  m_fConeOuter = outerAngle;
  m_fConeGain = outerGain;
  return true;
}

void NiAudioSource::GetCone(float& innerAngle, float& outerAngle, float& outerGain) {
  innerAngle = m_fConeInner;
  outerAngle = m_fConeOuter;
  outerGain = m_fConeGain;
}

bool NiAudioSource::SetDistanceRange(float minimum, float maximum) {
  m_fMinDistance = minimum;
  m_fMaxDistance = maximum;
  return true;
}

void NiAudioSource::GetDistanceRange(float& minimum, float& maximum) const {
  minimum = m_fMinDistance;
  maximum = m_fMaxDistance;
}

bool NiAudioSource::SetGain(float gain) {
  m_fGain = gain;
  return true;
}

bool NiAudioSource::FadeToGain(float target, float start, float duration) {
  // The starting gain is taken now, not when the start time arrives, so a SetGain made in between
  // is overwritten once the fade begins. A second call replaces a running fade and goes on from
  // the gain reached so far.
  m_fFadeStartGain = GetGain();
  m_fFadeTargetGain = target;
  m_fFadeStartTime = start;
  m_fFadeDuration = duration;
  return true;
}

bool NiAudioSource::SetPlaybackRate(int rate) {
  m_iPlaybackRate = rate;
  return true;
}

// A fade without length jumps to its target instead of dividing by zero.
void NiAudioSource::Update(float time) {
  NiAVObject::Update(time, true);
  // NO_FADE is -1, so a fade cannot be given that exact start time. A fade whose start lies ahead
  // stays pending.
  if (m_fFadeStartTime == NO_FADE || m_fFadeStartTime > time) return;
  if (m_fFadeDuration > 0.0f && time <= m_fFadeStartTime + m_fFadeDuration) {
    // Fading from 1 to 0 from time 10 over 4 seconds, an update at 11 has progress 0.25 and sets
    // 0.75.
    float progress = (time - m_fFadeStartTime) / m_fFadeDuration;
    SetGain(m_fFadeStartGain + progress * (m_fFadeTargetGain - m_fFadeStartGain));
    return;
  }
  // The first update past the end sets the exact target, however late it comes, and clears the
  // fade so that later SetGain calls are left alone.
  SetGain(m_fFadeTargetGain);
  m_fFadeStartTime = NO_FADE;
  m_fFadeDuration = 0.0f;
}

bool NiAudioSource::SetReverbLevel(float level) {
  m_fReverbLevel = level;
  return true;
}

bool NiAudioSource::SetOcclusion(float occlusion) {
  m_fOcclusion = occlusion;
  return true;
}

bool NiAudioSource::SetObstruction(float obstruction) {
  m_fObstruction = obstruction;
  return true;
}

void NiAudioSource::SetVelocity(float x, float y, float z) {
  m_afVelocity[0] = x;
  m_afVelocity[1] = y;
  m_afVelocity[2] = z;
}

void NiAudioSource::GetVelocity(float& x, float& y, float& z) const {
  x = m_afVelocity[0];
  y = m_afVelocity[1];
  z = m_afVelocity[2];
}

// The tolerance scales with the first value: 100 accepts 100.05 but not 100.2, and 0 accepts only
// 0.
bool NiAudioSource::NearlyEqual(float a, float b) { return std::fabs(a - b) <= std::fabs(a * 0.001f); }

bool NiAudioSource::IsEqual(const NiObject* other) const {
  if (!NiAVObject::IsEqual(other)) return false;
  const auto* source = static_cast<const NiAudioSource*>(other);
  // Flag bits outside these four do not affect equality. The short name is not compared either, as
  // it derives from the file name.
  const uint16_t compared = STREAMED_MASK | SHARED_MASK | LOADED_MASK | DIRECTIONAL_MASK;
  if (m_iType != source->m_iType || m_kFilename != source->m_kFilename ||
      (m_usSourceFlags & compared) != (source->m_usSourceFlags & compared) || m_kDirection != source->m_kDirection ||
      m_kUp != source->m_kUp || m_iLoopCount != source->m_iLoopCount || m_iPlaybackRate != source->m_iPlaybackRate ||
      m_iPlayPosition != source->m_iPlayPosition) {
    return false;
  }
  // The directional bits already match here, so testing this source covers both. Cone values of
  // sources without direction are ignored.
  if (IsDirectional() && (!NearlyEqual(m_fConeInner, source->m_fConeInner) ||
                          !NearlyEqual(m_fConeOuter, source->m_fConeOuter) ||
                          !NearlyEqual(m_fConeGain, source->m_fConeGain))) {
    return false;
  }
  // Both arrays must list the same fields in the same order, as they are compared index by index.
  const float mine[] = {m_fMinDistance, m_fMaxDistance, m_fGain, m_fPlayTime, m_fReverbLevel, m_fOcclusion,
                        m_fObstruction, m_fFadeStartGain, m_fFadeTargetGain, m_fFadeStartTime, m_fFadeDuration,
                        m_afVelocity[0], m_afVelocity[1], m_afVelocity[2]};
  const float theirs[] = {source->m_fMinDistance, source->m_fMaxDistance, source->m_fGain, source->m_fPlayTime,
                          source->m_fReverbLevel, source->m_fOcclusion, source->m_fObstruction,
                          source->m_fFadeStartGain, source->m_fFadeTargetGain, source->m_fFadeStartTime,
                          source->m_fFadeDuration, source->m_afVelocity[0], source->m_afVelocity[1],
                          source->m_afVelocity[2]};
  for (size_t i = 0; i < sizeof(mine) / sizeof(mine[0]); ++i) {
    if (!NearlyEqual(mine[i], theirs[i])) return false;
  }
  return true;
}

// Files from before 10.0.1.2 keep the source flags above the scene object's
// six flag bits.
void NiAudioSource::LoadFromStream(NiNIFStream& stream) {
  NiAVObject::LoadFromStream(stream);
  if (stream.GetFileVersion() >= VERSION_OWN_FLAGS) {
    stream.ReadValue(m_usSourceFlags);
  } else {
    // The shift moves bit 6 down to bit 0: legacy flags of 0x140 become 0x5, which is directional
    // and streamed.
    m_usSourceFlags = static_cast<uint16_t>(stream.GetLegacyFlags() >> 6);
  }
  int32_t type = 0;
  stream.ReadValue(type);
  m_iType = type;
  char* filename = stream.LoadCString();
  // Must follow the flag word: for a source that had no file name, this clears a loaded bit just
  // read, so a saved source does not come back as loaded.
  SetFilename(filename);
  NiMemFree(filename);
  bool streamed = false;
  bool shared = false;
  stream.ReadBool(streamed);
  // The separate booleans have the last word over the same bits in the flag word.
  SetStreamed(streamed);
  stream.ReadBool(shared);
  SetShared(shared);
  NiLoadPoint(stream, m_kDirection);
  NiLoadPoint(stream, m_kUp);
  float cone[3];
  // The three cone floats are read even when they are not used, or the fields after them would be
  // read from the wrong place. The test below relies on the flags read earlier.
  stream.ReadValues(cone, 3);
  if (IsDirectional()) SetCone(cone[0], cone[1], cone[2]);
  float range[2];
  stream.ReadValues(range, 2);
  SetDistanceRange(range[0], range[1]);
  float gain = 0.0f;
  stream.ReadValue(gain);
  // Distance range and gain go through virtual setters, so an override sees them; the values below
  // go straight into the fields.
  SetGain(gain);
  int32_t loopCount = 0;
  int32_t rate = 0;
  int32_t position = 0;
  stream.ReadValue(loopCount);
  stream.ReadValue(rate);
  stream.ReadValue(m_fPlayTime);
  stream.ReadValue(position);
  m_iLoopCount = loopCount;
  m_iPlaybackRate = rate;
  m_iPlayPosition = position;
  stream.ReadValue(m_fReverbLevel);
  stream.ReadValue(m_fOcclusion);
  stream.ReadValue(m_fObstruction);
  stream.ReadValue(m_fFadeStartGain);
  stream.ReadValue(m_fFadeTargetGain);
  stream.ReadValue(m_fFadeStartTime);
  stream.ReadValue(m_fFadeDuration);
  stream.ReadValues(m_afVelocity, 3);
}

void NiAudioSource::SaveToStream(NiNIFStream& stream) {
  NiAVObject::SaveToStream(stream);
  stream.WriteValue(m_usSourceFlags);
  stream.WriteValue(static_cast<int32_t>(m_iType));
  stream.SaveCString(m_kFilename.empty() ? nullptr : m_kFilename.c_str());
  stream.WriteBool(GetStreamed());
  stream.WriteBool(GetShared());
  NiSavePoint(stream, m_kDirection);
  NiSavePoint(stream, m_kUp);
  float cone[3];
  // The cone, range and gain come from virtual getters, so an override may supply current values
  // in place of the stored ones.
  GetCone(cone[0], cone[1], cone[2]);
  stream.WriteValues(cone, 3);
  float range[2];
  GetDistanceRange(range[0], range[1]);
  stream.WriteValues(range, 2);
  stream.WriteValue(GetGain());
  stream.WriteValue(static_cast<int32_t>(m_iLoopCount));
  stream.WriteValue(static_cast<int32_t>(m_iPlaybackRate));
  stream.WriteValue(m_fPlayTime);
  stream.WriteValue(static_cast<int32_t>(m_iPlayPosition));
  stream.WriteValue(m_fReverbLevel);
  stream.WriteValue(m_fOcclusion);
  stream.WriteValue(m_fObstruction);
  stream.WriteValue(m_fFadeStartGain);
  stream.WriteValue(m_fFadeTargetGain);
  stream.WriteValue(m_fFadeStartTime);
  stream.WriteValue(m_fFadeDuration);
  stream.WriteValues(m_afVelocity, 3);
}

void NiAudioSource::CopyMembers(NiAudioSource* destination, NiCloneContext& context) {
  NiAVObject::CopyMembers(destination, context);
  destination->m_iType = m_iType;
  // Has to come before the flags are copied, because setting a new name clears the destination's
  // loaded bit.
  destination->SetFilename(m_kFilename.c_str());
  // The destination keeps its own directional bit here; it is switched on below if this source is
  // directional, but not switched off otherwise.
  destination->m_usSourceFlags = (destination->m_usSourceFlags & DIRECTIONAL_MASK) |
                                 (m_usSourceFlags & (STREAMED_MASK | SHARED_MASK | LOADED_MASK));
  destination->m_kDirection = m_kDirection;
  destination->m_kUp = m_kUp;
  if (IsDirectional()) {
    destination->SetDirectional(true);
    destination->m_fConeInner = m_fConeInner;
    destination->m_fConeOuter = m_fConeOuter;
    destination->m_fConeGain = m_fConeGain;
  }
  // From here the fields are written directly, so no setter override runs on the destination. A
  // fade in progress is copied with its start time and continues in the copy.
  destination->m_fMinDistance = m_fMinDistance;
  destination->m_fMaxDistance = m_fMaxDistance;
  destination->m_fGain = m_fGain;
  destination->m_iLoopCount = m_iLoopCount;
  destination->m_iPlaybackRate = m_iPlaybackRate;
  destination->m_fPlayTime = m_fPlayTime;
  destination->m_iPlayPosition = m_iPlayPosition;
  destination->m_fReverbLevel = m_fReverbLevel;
  destination->m_fOcclusion = m_fOcclusion;
  destination->m_fObstruction = m_fObstruction;
  destination->m_fFadeStartGain = m_fFadeStartGain;
  destination->m_fFadeTargetGain = m_fFadeTargetGain;
  destination->m_fFadeStartTime = m_fFadeStartTime;
  destination->m_fFadeDuration = m_fFadeDuration;
  std::copy(m_afVelocity, m_afVelocity + 3, destination->m_afVelocity);
}
