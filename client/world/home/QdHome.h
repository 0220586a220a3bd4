#pragma once
// The interior of the house the player stands in. A house map's world owns
// one, made when the map's script asks for it; the house unit that says
// whose house it is arrives later with the map's units. Walls and furniture
// are not built here yet: the interior holds its roots, its room and its
// owner.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/util/POINT3INT.h"
#include "engine/scene/NiNode.h"

class QdMyHome;
class QdWorld;

class QdHome {
 public:
  explicit QdHome(QdWorld* pkWorld);
  ~QdHome();
  QdHome(const QdHome&) = delete;
  QdHome& operator=(const QdHome&) = delete;

  // Makes the scene root and the wall root under it, and switches
  // anti-aliasing on when the options have it off.
  void Initialize();
  // Leaves no roots and gives anti-aliasing back as the options had it; the
  // world forgets the interior after this.
  void Terminate();

  QdWorld* GetWorld() const { return m_pkWorld; }
  NiNode* GetRoot() const { return m_spRoot; }
  NiNode* GetWallRoot() const { return m_spWallRoot; }

  // The house unit is not owned.
  void SetMyHome(QdMyHome* pkMyHome) { m_pkMyHome = pkMyHome; }
  QdMyHome* GetMyHome() const { return m_pkMyHome; }
  // True when the house has an owner and it is the local player.
  bool IsMyHome() const;
  // The null GUID without house unit.
  Kt::GUID GetOwnerGuid() const;
  Kt::GUID GetHomeGuid() const;

  // Among the pieces in the house's furniture bag, one of the post box or
  // the safe box kind; false without house unit.
  bool IsHavePostbox() const;
  bool IsHaveSafebox() const;

  void SetArrangeMode(bool bArrange) { m_bArrangeMode = bArrange; }
  bool IsArrangeMode() const { return m_bArrangeMode; }
  void SetRoomSize(int32_t iX, int32_t iY, int32_t iZ) { m_kRoomSize = POINT3INT(iX, iY, iZ); }
  const POINT3INT& GetRoomSize() const { return m_kRoomSize; }
  // The house stands at the origin.
  NiPoint3 GetCenterPos() const { return NiPoint3(0.0f, 0.0f, 0.0f); }

 private:
  bool HasFurnitureOfKind(int32_t iKind) const;

  QdWorld* m_pkWorld = nullptr;
  NiPointer<NiNode> m_spRoot;
  NiPointer<NiNode> m_spWallRoot;
  bool m_bArrangeMode = false;
  POINT3INT m_kRoomSize;
  QdMyHome* m_pkMyHome = nullptr;
  // False while anti-aliasing is on only for the interior.
  bool m_bAntiAliasKept = true;
};
