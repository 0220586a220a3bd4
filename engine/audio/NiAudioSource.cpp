#include "engine/audio/NiAudioSource.h"

#include <cmath>

#include "engine/audio/NiAudioSystem.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/PathParts.h"

NiImplementTypeRecord(NiAudioSource, NiAVObject);

NiAudioSource::NiAudioSource(int type) : m_iType(type) {
  NiAudioSystem::GetAudioSystem()->AddSource(this);
}

NiAudioSource::~NiAudioSource() {
  if (NiAudioSystem* system = NiAudioSystem::GetAudioSystem()) system->RemoveSource(this);
}

void NiAudioSource::SetSourceFlag(uint16_t mask, bool on) {
  m_usSourceFlags = on ? (m_usSourceFlags | mask) : (m_usSourceFlags & ~mask);
}

void NiAudioSource::SetFilename(const char* path) {
  std::string newPath = path != nullptr ? path : "";
  if (!m_kFilename.empty()) {
    if (m_kFilename == newPath) return;
    Unload();
  }
  SetLoaded(false);
  m_kFilename = newPath;
  m_kShortName.clear();
  if (newPath.empty()) return;
  PathParts parts(newPath.c_str());
  parts.m_acDrive[0] = parts.m_acDir[0] = parts.m_acSubDir[0] = '\0';
  char shortName[260];
  if (parts.GetFullPath(shortName, sizeof(shortName))) m_kShortName = shortName;
}

bool NiAudioSource::Load() {
  if (m_kFilename.empty() || IsLoaded()) {
    NiOutputDebugString("Invalid filename or data already loaded\n");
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
  if (m_fFadeStartTime == NO_FADE || m_fFadeStartTime > time) return;
  if (m_fFadeDuration > 0.0f && time <= m_fFadeStartTime + m_fFadeDuration) {
    float progress = (time - m_fFadeStartTime) / m_fFadeDuration;
    SetGain(m_fFadeStartGain + progress * (m_fFadeTargetGain - m_fFadeStartGain));
    return;
  }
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

bool NiAudioSource::NearlyEqual(float a, float b) { return std::fabs(a - b) <= std::fabs(a * 0.001f); }

bool NiAudioSource::IsEqual(const NiObject* other) const {
  if (!NiAVObject::IsEqual(other)) return false;
  const auto* source = static_cast<const NiAudioSource*>(other);
  const uint16_t compared = STREAMED_MASK | SHARED_MASK | LOADED_MASK | DIRECTIONAL_MASK;
  if (m_iType != source->m_iType || m_kFilename != source->m_kFilename ||
      (m_usSourceFlags & compared) != (source->m_usSourceFlags & compared) || m_kDirection != source->m_kDirection ||
      m_kUp != source->m_kUp || m_iLoopCount != source->m_iLoopCount || m_iPlaybackRate != source->m_iPlaybackRate ||
      m_iPlayPosition != source->m_iPlayPosition) {
    return false;
  }
  if (IsDirectional() && (!NearlyEqual(m_fConeInner, source->m_fConeInner) ||
                          !NearlyEqual(m_fConeOuter, source->m_fConeOuter) ||
                          !NearlyEqual(m_fConeGain, source->m_fConeGain))) {
    return false;
  }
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
