#pragma once
// The cursor pick of one object group (0: any), without the group and
// actor tests of the plain cursor pick.
#include "client/world/QdPickObjectMouseTester.h"

class QdPickObjectMouseTypeChecker : public QdPickObjectMouseTester {
 public:
  QdPickObjectMouseTypeChecker(const NiCamera* pkCamera, NiPick* pkPick, uint32_t uiMouseX, uint32_t uiMouseY,
                               int32_t iGroup)
      : QdPickObjectMouseTester(pkCamera, pkPick, uiMouseX, uiMouseY), m_iGroup(iGroup) {}

  bool CheckObject(QdIWorldObject* pkObject) override;

 private:
  int32_t m_iGroup;
};
