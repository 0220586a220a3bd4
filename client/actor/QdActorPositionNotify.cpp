// Where the actor is, told to the world: more often while it moves.
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"

namespace {

constexpr float kMovingNotifyInterval = 0.3f;
constexpr float kRestingNotifyInterval = 1.0f;

}  // namespace

void QdActor::NotifyPosition(float fTime) {
  const bool bMoved = m_kPhysics.bPosChanged;
  if (fTime - m_fLastPosNotifyTime <= (bMoved ? kMovingNotifyInterval : kRestingNotifyInterval)) return;
  m_fLastPosNotifyTime = fTime;
  if (IWorld* pkWorld = IWorld::GetCurrent()) pkWorld->NotifyActorPosition(this, bMoved);
}
