#pragma once
// The loaded world as the packet cases see it; its script value is a
// "World" value; its house interior is reached through a house view; its
// state flags are the world's ground state; a town house is its object of
// that GUID; a trigger is its "Trigger" script value. Weather is the
// map's environment level, a mission mark rises from its number display and
// the defence stage is the mission state's.
#include "client/features/dispatch/DispatchHome.h"
#include "client/features/dispatch/DispatchHouse.h"
#include "client/net/ports/IDispatchWorld.h"

class QdWorld;

class DispatchWorld : public IDispatchWorld {
 public:
  void Bind(QdWorld* world) { m_pkWorld = world; }
  QdWorld* World() const { return m_pkWorld; }

  ScriptObject ScriptValue() override;
  int32_t GetMapNo() override;
  void RefreshActorVisibility() override;
  void RefreshActorTexts() override;
  void RemoveObjectOnNextUpdate(const Kt::GUID& guid) override;
  void RemoveObject(const Kt::GUID& guid) override;
  // Every actor of the world puts its equipment on again.
  void ReequipAllActors() override;

  // The world's interior; null when it has none.
  IDispatchHome* GetHome() override;
  void RemoveHomeObject() override;
  IDispatchHome* CreateHomeObject() override;
  // The town house of that GUID; null for any other object.
  IDispatchHouse* FindHouse(const Kt::GUID& guid) override;

  void SetOwnerInfo(const SOptionalGuid& owner) override;
  void SetStateFlags(uint32_t flags) override;
  // The start function named by the world file's script element.
  std::string GetStartScript() override;
  void RecvUnitPosChange(Kt::Stream& packet) override;
  bool FindTrigger(const std::string& id, ScriptObject& out) override;
  bool SetTriggerEnable(const std::string& id, uint8_t enable) override;
  // The first environment level the flags select; faded unless immediate.
  void ApplyWeatherFlags(uint32_t flags, bool immediately) override;
  // The stone takes the item and is collected; false for an unknown stone.
  bool SetShineStoneItem(const Kt::GUID& guid, int32_t itemNo) override;
  // Nothing while the world has no number display.
  void ShowMissionMark(int32_t index, const POINT3& pos) override;
  // 0 while no mission state answers.
  int32_t GetDefenceStage() override;

 private:
  QdWorld* m_pkWorld = nullptr;
  DispatchHome m_kHome;
  DispatchHouse m_kHouse;
};
