#pragma once
// The program's environment effects: state sets of elements made by kind
// through a factory, updated every world frame and drawn by the scene
// drawer. Set ids only grow, also across Clear.
#include <cstdint>
#include <list>
#include <memory>

#include "client/world/effects/QdEnvElement.h"

class QdEnvStateSet;

class QdEnvironmentMan {
 public:
  static QdEnvironmentMan& Instance();

  QdEnvironmentMan();
  virtual ~QdEnvironmentMan();
  QdEnvironmentMan(const QdEnvironmentMan&) = delete;
  QdEnvironmentMan& operator=(const QdEnvironmentMan&) = delete;

  // Registers the four kinds with the element factory; the program's
  // manager also joins the frame drawers.
  void Init();
  // Leaves the frame drawers and clears; at shut-down, before exit.
  void Terminate();
  void Clear();
  int32_t AddStateSet();
  // A loaded map's set: the manager cleared, then one element of every kind,
  // snow switched off at once. -1 while the kinds are not registered.
  int32_t AddMapStateSet();
  QdEnvStateSet* FindStateSet(int32_t iID) const;
  // False for the current set; true also for an id no set has.
  bool RemoveStateSet(int32_t iID);
  bool SetCurrentStateSet(int32_t iID, float a, float b);
  int32_t GetCurrentStateSet() const { return m_iCurrentStateSet; }
  void SetElementIntensity(int32_t iSetID, QdEnvElement::ENV_ELEMENT_TYPE eType, float fTarget, float fDuration,
                           float fStartTime);
  void Update(NiCamera* pkCamera, float fTime, float fFrameTime);
  void Draw(NiRenderer* pkRenderer, NiCamera* pkCamera, float fTime);
  void DrawOverlay(NiRenderer* pkRenderer, NiCamera* pkCamera, float fTime);

  // A new element of the kind; null for a kind not registered (before
  // Init), which would otherwise end the program.
  static QdEnvElement* CreateElement(QdEnvElement::ENV_ELEMENT_TYPE eType);

 private:
  int32_t m_iCurrentStateSet = -1;
  std::list<std::unique_ptr<QdEnvStateSet>> m_kStateSets;
};
