#pragma once
// Script class "Home": the house interior of a house map, borrowed from its
// world. Every method of a value without an interior (or whose interior
// went) does nothing and gives false, a nil "Furniture", the null GUID or
// the origin.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/world/lwFurniture.h"

struct lua_State;
class QdHome;

class lwHome {
 public:
  lwHome() = default;
  explicit lwHome(QdHome* pkHome) : m_pkHome(pkHome) {}

  static bool RegisterWrapper(lua_State* L);

  QdHome* Get() const { return m_pkHome; }
  const void* Borrowed() const { return m_pkHome; }
  void Forget() { m_pkHome = nullptr; }

  bool IsNil() const { return m_pkHome == nullptr; }
  void SetArrangeMode(bool bArrange);
  bool IsArrangeMode() const;
  lwPoint3 GetCenterPos() const;
  lwGUID GetOwnerGuid() const;
  lwGUID GetHomeGuid() const;
  bool IsMyHome() const;
  bool IsHavePostbox() const;
  bool IsHaveSafebox() const;
  // True when the value holds an interior.
  bool SetRoomSize(int32_t iX, int32_t iY, int32_t iZ);

  void AddWall(lwPoint3 kPos, int32_t iEighthTurns);
  void RemoveWall();
  // A placed piece without item GUID.
  lwFurniture AddFurniture(int32_t iItemNo, lwPoint3 kPos, int32_t iQuarterTurns);
  void RemoveAllFurniture();
  void RemoveAllFurnitureOnlyClient();
  void SetArrangingFurniture(lwFurniture kFurniture);
  lwFurniture GetArrangingFurniture() const;
  // In a house map: holds the chosen piece for moving and opens the edit
  // window, or says it cannot be moved.
  void SetMovingFurniture();
  // In a house map: asks the server to take the chosen piece out.
  void RemoveFurniture();

 private:
  QdHome* m_pkHome = nullptr;
};
