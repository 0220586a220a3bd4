#pragma once
// The breakable stacks of the map: the pieces of each group GUID in order
// of their stack index, lined up as a column on the ground under the first
// piece whenever a piece joins or leaves. Pieces above their place fall
// into it; the others snap there.
#include <list>
#include <map>
#include <memory>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class IBreakableObject;

class QdBreakableObjectGroupMan {
 public:
  class Group {
   public:
    explicit Group(const Kt::GUID& kGuid) : m_kGuid(kGuid) {}

    // After the pieces of a lower or equal index; then the column is lined
    // up again.
    void AddObject(IBreakableObject* pkObject);
    void RemoveObject(IBreakableObject* pkObject);
    void Arrange();
    const std::list<IBreakableObject*>& GetObjects() const { return m_kObjects; }
    const Kt::GUID& GetGuid() const { return m_kGuid; }

   private:
    Kt::GUID m_kGuid;
    std::list<IBreakableObject*> m_kObjects;
  };

  // The ground straight below a point within the distance: (-1, -1, -1)
  // when nothing is hit. Installed by the world while it is loaded.
  using GroundProbe = NiPoint3 (*)(const NiPoint3& kOrigin, float fDistance);

  static QdBreakableObjectGroupMan& Instance();
  static void SetGroundProbe(GroundProbe pfnProbe) { ms_pfnProbe = pfnProbe; }
  static GroundProbe GetGroundProbe() { return ms_pfnProbe; }

  Group* FindGroup(const Kt::GUID& kGuid);
  Group* GetGroup(const Kt::GUID& kGuid);
  void Clear() { m_kGroups.clear(); }

 private:
  static inline GroundProbe ms_pfnProbe = nullptr;
  std::map<Kt::GUID, std::unique_ptr<Group>> m_kGroups;
};
