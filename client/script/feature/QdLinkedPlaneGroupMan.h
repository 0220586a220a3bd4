#pragma once
// The program's linked plane groups. The world's end clears them: scripts
// make their groups again after a map change.
#include <cstdint>
#include <list>
#include <memory>

#include "client/script/feature/QdLinkedPlaneGroup.h"

class QdLinkedPlaneGroupMan {
 public:
  static QdLinkedPlaneGroupMan& Instance();

  QdLinkedPlaneGroup* CreateNewLinkedPlaneGroup();
  QdLinkedPlaneGroup* GetLinkedPlaneGroup(int32_t iID) const;
  void ReleaseLinkedPlaneGroup(int32_t iID);
  // Every group goes; group ids start again at 0.
  void Clear();

 private:
  int32_t m_iNextGroupID = 0;
  std::list<std::unique_ptr<QdLinkedPlaneGroup>> m_kGroups;
};
