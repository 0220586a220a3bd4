#pragma once
// Remembers each hand-over of an action's targets to another actor's
// action or to a projectile, so that the server's result for the action
// that chose the targets reaches what now holds them. Main thread only.
#include <cstdint>
#include <list>

#include "base/text/GUID.h"

class QdActionTargetList;

struct QdActionTargetTransferInfo {
  Kt::GUID kCaster;
  int32_t iActionNo = 0;
  int32_t iInstanceID = 0;
  // Null for a projectile.
  Kt::GUID kReceiver;
  // -1 for an actor.
  int32_t iProjectileID = -1;
};

class QdActionTargetTransferInfoMan {
 public:
  QdActionTargetTransferInfoMan() = default;
  virtual ~QdActionTargetTransferInfoMan();
  QdActionTargetTransferInfoMan(const QdActionTargetTransferInfoMan&) = delete;
  QdActionTargetTransferInfoMan& operator=(const QdActionTargetTransferInfoMan&) = delete;

  static QdActionTargetTransferInfoMan& Instance();

  void AddTransferInfo_Actor(const Kt::GUID& caster, int32_t actionNo, int32_t instanceID, const Kt::GUID& receiver);
  void AddTransferInfo_Projectile(const Kt::GUID& caster, int32_t actionNo, int32_t instanceID,
                                  int32_t projectileID);
  void DeleteTransferInfo_Actor(const Kt::GUID& caster, int32_t actionNo, int32_t instanceID,
                                const Kt::GUID& receiver);
  void DeleteTransferInfo_Projectile(const Kt::GUID& caster, int32_t actionNo, int32_t instanceID,
                                     int32_t projectileID);
  // Hands the server's list to every record of its action and erases them.
  void ForwardResults(QdActionTargetList& list);
  void Destroy();

  size_t GetCount() const { return m_kCont.size(); }

 private:
  void Add(const Kt::GUID& caster, int32_t actionNo, int32_t instanceID, const Kt::GUID& receiver,
           int32_t projectileID);
  void Delete(const Kt::GUID& caster, int32_t actionNo, int32_t instanceID, const Kt::GUID& receiver,
              int32_t projectileID);

  std::list<QdActionTargetTransferInfo> m_kCont;
};
