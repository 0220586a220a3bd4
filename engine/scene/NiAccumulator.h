#pragma once
// Collects the visible geometry of a frame between the opening and the
// closing of an accumulation, to sort and draw it.
#include "engine/scene/NiObject.h"

class NiCamera;
class NiVisibleArray;

class NiAccumulator : public NiObject {
  NiDeclareTypeRecord

 public:
  virtual void OpenAccumulation(const NiCamera* pkCamera) { m_pkCamera = pkCamera; }
  virtual void CloseAccumulation() { m_pkCamera = nullptr; }
  virtual void QueueVisibleArray(NiVisibleArray& kArray) = 0;

  bool IsAccumulating() const { return m_pkCamera != nullptr; }
  const NiCamera* GetCamera() const { return m_pkCamera; }

 private:
  const NiCamera* m_pkCamera = nullptr;
};
