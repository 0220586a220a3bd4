#pragma once
// A breakable map object as its stack sees it: the stack index, height and
// position of the object, and the actions that move it into its place.
#include "client/world/effects/IBreakableObject.h"

class QdObject;

class QdBreakableMapObject : public IBreakableObject {
 public:
  explicit QdBreakableMapObject(QdObject& kObject) : m_kObject(kObject) {}

  int32_t GetStackIndex() const override;
  float GetStackHeight() const override;
  float GetRootScale() const override;
  NiPoint3 GetPos() const override;
  void SetPosition(const NiPoint3& kPos) override;
  void ReserveTransitAction(const std::string& kAction, const NiPoint3& kPoint) override;

 private:
  QdObject& m_kObject;
};
