#pragma once
// The node all trails hang under; a finished trail is let go by the next
// scene update.
#include <atomic>
#include <string>

#include "client/world/effects/QdTrailNode.h"
#include "engine/scene/NiNode.h"

class QdTrailNodeMan : public NiNode {
 public:
  // Set by the world that loads (on its loading thread), read by actors and
  // projectiles on the main thread.
  static QdTrailNodeMan* GetInstance() { return ms_pkInstance.load(); }
  static void SetInstance(QdTrailNodeMan* pkMan) { ms_pkInstance.store(pkMan); }

  QdTrailNode* AddTrail(NiAVObject* pkSource, const std::string& kNodeName, const std::string& kTexture,
                        float fLifeTime, float fFadeTime, float fWidth);
  QdTrailNode* AddTrail(NiAVObject* pkSource, const std::string& kTexture, float fLifeTime, float fFadeTime);
  void RemoveTrail(QdTrailNode* pkTrail, bool bImmediately);
  void UpdateDown(float fTime, bool bUpdateControllers) override;

 private:
  static inline std::atomic<QdTrailNodeMan*> ms_pkInstance{nullptr};
};
