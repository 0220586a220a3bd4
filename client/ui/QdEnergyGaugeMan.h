#pragma once
// Every gauge over an actor, in creation order: actors make and destroy
// their one gauge through it, the UI scene updates and draws them all.
#include <cstdint>
#include <list>
#include <memory>

class CUnit;
class IEnergyGauge;
class QdEnergyGauge;
class QdRenderer;

class QdEnergyGaugeMan {
 public:
  static constexpr int32_t NO_GAUGE_ABIL = 6014;

  static QdEnergyGaugeMan& Instance();
  ~QdEnergyGaugeMan();

  // Null for no unit or a unit that shows no gauge; a boss bar for bosses
  // and elites outside grounds of attribute bit 2.
  QdEnergyGauge* CreateGauge(CUnit* pkUnit);
  QdEnergyGauge* CreateAliveTimeNewGauge(float fSeconds);
  QdEnergyGauge* CreateInstallNewGauge(float fSeconds);
  // A gauge not in the list is reported and left alone: it is only
  // compared, never reached, as it may be one the list let go already.
  void DestroyGauge(const IEnergyGauge* pkGauge);
  void DestroyAll();

  void Update(float fTime, float fFrameTime);
  void Draw(QdRenderer* pkRenderer);

  size_t Count() const { return m_kGauges.size(); }

 private:
  QdEnergyGauge* Keep(std::unique_ptr<QdEnergyGauge> spGauge);
  // Keeps a timer gauge; a failed allocation is logged and gives null.
  QdEnergyGauge* KeepTimer(QdEnergyGauge* pkGauge, const char* pcCaller, int iLine);

  std::list<std::unique_ptr<QdEnergyGauge>> m_kGauges;
};
