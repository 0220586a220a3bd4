#pragma once
// Finds the box, NPC or entity nearest the player within 70 units. It
// accepts nothing itself: the caller reads the nearest one afterwards.
#include "client/world/QdPickObjectNullChecker.h"
#include "engine/system/NiPoint3.h"

class QdPickObjectSpaceCheker : public QdPickObjectNullChecker {
 public:
  explicit QdPickObjectSpaceCheker(QdIWorldObject* pkReference);

  bool CheckObject(QdIWorldObject* pkObject) override;
  QdIWorldObject* GetBest() const { return m_pkBest; }

 private:
  QdIWorldObject* m_pkReference;
  NiPoint3 m_kReference;
  QdIWorldObject* m_pkBest = nullptr;
  float m_fBest = 70.0f;
};
