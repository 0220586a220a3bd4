#pragma once
// A small behaviour an effect instance runs on itself every frame, in the
// slot of its type. Cloned into every instance made from a template: a
// clone points at the same target nodes as its source; only the sprite
// animation turns to the instance's own node (it holds its effect
// uncounted, and the template may be dropped before its instances).
#include <cstdint>

#include "engine/scene/NiObject.h"

class QdParticle;

class QdParticleProcessor : public NiObject {
  NiDeclareTypeRecord

      public :
      // True asks the instance to bring its world data up to date at once.
      virtual bool
      Process(QdParticle* pkParticle, float fTime, float fFrameTime) = 0;
  // The slot number; -1, which no slot takes, in the base.
  virtual int32_t GetProcessorType() const { return -1; }

  // A done processor leaves its slot.
  bool IsDone() const { return m_bDone; }

 protected:
  QdParticleProcessor() = default;
  void SetDone() { m_bDone = true; }
  // The base's share of a copy (the done flag is not copied).
  void CopyProcessorMembers(QdParticleProcessor* pkClone, NiCloneContext& kContext) {
    RegisterClone(pkClone, kContext);
  }

 private:
  bool m_bDone = false;
};
