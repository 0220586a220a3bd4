/*
 * Attaches an arrow effect to the player under a fixed slot and adds a rotate processor once a
 * destination is chosen. Construction and SetDestObject both go through MakeArrow, which fills
 * m_spArrow only after the host accepts the attachment, so a non-null arrow means there is
 * something to detach.
 */
#include "client/world/display/QdDirectionArrow.h"

#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/QdParticleProcessorRotateToTarget.h"
#include "engine/system/NiLogger.h"

NiPointer<QdParticle> QdDirectionArrowHost::MakeArrowEffect() {
  return QdParticleMan::Instance().GetParticle(QdDirectionArrow::EFFECT_ID, 1, 2.0f, false, true, 0.0f, false, false,
                                               false);
}

QdDirectionArrow::QdDirectionArrow(QdDirectionArrowHost& kHost) : m_kHost(kHost) {
  MakeArrow("QdDirectionArrow::QdDirectionArrow");
}

QdDirectionArrow::~QdDirectionArrow() {
  if (m_spArrow) m_kHost.DetachFromPlayer(ATTACH_SLOT);
}

QdParticle* QdDirectionArrow::GetArrow() const { return m_spArrow; }

bool QdDirectionArrow::MakeArrow(const char* pcFunction) {
  NiPointer<QdParticle> spArrow = m_kHost.MakeArrowEffect();
  if (!spArrow) {
    NiLogger(16, "[ASSERT](%s-%d) m_pkDirArrow\n", pcFunction, __LINE__);
    return false;
  }
  if (!m_kHost.AttachToPlayer(ATTACH_SLOT, "char_root", spArrow)) return false;
  m_spArrow = spArrow;
  return true;
}

void QdDirectionArrow::SetDestObject(NiAVObject* pkDestination) {
  if (!m_pkDestination) NiLogger(16, "[ASSERT](%s-%d) m_pkDestObject\n", "QdDirectionArrow::SetDestObject", __LINE__);
  if (m_pkDestination && pkDestination == m_pkDestination) {
    m_kHost.DetachFromPlayer(ATTACH_SLOT);
    m_pkDestination = nullptr;
    m_spArrow = nullptr;
    return;
  }
  // A null destination or a failed MakeArrow leaves the previous arrow and destination as they
  // were.
  if (!pkDestination || !MakeArrow("QdDirectionArrow::SetDestObject")) return;
  m_pkDestination = pkDestination;
  // MakeArrow has just replaced m_spArrow, so the processor goes on the new effect and the old
  // one's target is not carried over.
  m_spArrow->AddProcessor(new QdParticleProcessorRotateToTarget(pkDestination, NiPoint3(1, 0, 0)));
}

bool QdDirectionArrow::Update(float fTime, float fFrameTime) {
  QdIWorldObject::Update(fTime, fFrameTime);
  return true;
}
