#pragma once
// The projectiles of the client: the definitions by id, the live
// projectiles in creation order, the hit reports to the map server (packet
// 80) and its answers (packet 81), some of which arrive before their
// projectile and wait for it. One program-wide instance; main thread only.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "client/world/projectile/QdProjectile.h"
#include "client/world/projectile/SProjectileActionNotify.h"

class QdAction;
namespace Kt {
class Stream;
}

class QdProjectileMan {
 public:
  static constexpr uint16_t PT_PROJECTILE_HIT = 80;
  static constexpr uint16_t PT_PROJECTILE_ANSWER = 81;
  // The count of a report is one byte: a report names at most this many.
  static constexpr size_t MAX_REPORTED_TARGETS = 255;
  static constexpr const char* DEFAULT_PROJECTILE_ID = "PROJECTILE_THUNDER_ARROW";

  QdProjectileMan() = default;
  virtual ~QdProjectileMan() = default;
  QdProjectileMan(const QdProjectileMan&) = delete;
  QdProjectileMan& operator=(const QdProjectileMan&) = delete;

  // Sends the server's later results for a projectile's targets to it.
  void Init();
  void Clear();
  void ClearProjectiles();

  // A projectile of the definition (the default one for an empty id) for an
  // action of the caster; null when the definition cannot be made.
  QdProjectile* CreateNewProjectile(const std::string& id, QdAction* action, const Kt::GUID& caster);
  void Update(float time, float frameTime);
  void Draw(NiCullingProcess& culling, const NiCamera* camera);
  void DrawSecondPass(NiCullingProcess& culling, const NiCamera* camera);
  QdProjectile* GetProjectile(const Kt::GUID& caster, int32_t instanceID, int32_t uid) const;
  // The projectile goes once it is ready for deletion.
  void DeleteProjectile(const Kt::GUID& caster, int32_t instanceID, int32_t uid);
  void DeleteProjectile(QdProjectile* projectile);

  // Packet 80 with the projectile's key and at most 255 of the targets.
  void BroadCast_PAction(QdProjectile* projectile, const QdActionTargetList& targets);
  // Packet 81; an answer that cannot be read whole is dropped.
  void Notify_PAction(Kt::Stream& packet);

  size_t GetProjectileCount() const { return m_kProjectileList.size(); }
  size_t GetPendingCount() const { return m_kPendingList.size(); }
  size_t GetDefinitionCount() const { return m_kDefMap.size(); }

 private:
  QdProjectile* FindDefinition(const std::string& id);
  void TakePendingAnswer(QdProjectile& projectile, QdAction& action);
  void KeepPendingAnswer(SProjectileActionNotify answer);

  std::map<std::string, NiPointer<QdProjectile>> m_kDefMap;
  std::list<NiPointer<QdProjectile>> m_kProjectileList;
  std::list<SProjectileActionNotify> m_kPendingList;
};

extern QdProjectileMan g_kProjectileMan;
