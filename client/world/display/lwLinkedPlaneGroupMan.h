#pragma once
// The script value "LinkedPlaneGroupMan" over the program's manager, and
// the registration of the three linked-plane classes with the global
// "GetLinkedPlaneGroupMan".
#include <cstdint>

#include "client/world/display/lwLinkedPlaneGroup.h"

struct lua_State;
class QdLinkedPlaneGroupMan;

class lwLinkedPlaneGroupMan {
 public:
  lwLinkedPlaneGroupMan() = default;
  explicit lwLinkedPlaneGroupMan(QdLinkedPlaneGroupMan* pkMan) : m_pkMan(pkMan) {}

  bool IsNil() const { return m_pkMan == nullptr; }

  lwLinkedPlaneGroup CreateNewLinkedPlaneGroup();
  lwLinkedPlaneGroup GetLinkedPlaneGroup(int32_t iId) const;
  void ReleaseLinkedPlaneGroup(int32_t iId);

 private:
  QdLinkedPlaneGroupMan* m_pkMan = nullptr;
};

void RegisterLinkedPlaneScripts(lua_State* L);
