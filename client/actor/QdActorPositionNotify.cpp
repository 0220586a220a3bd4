// Where the actor is, told to the world: more often while it moves.
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"

void QdActor::TellPosition(float fTime, bool bMoved) {
  m_fLastPosNotifyTime = fTime;
  if (IWorld* pkWorld = IWorld::GetCurrent()) pkWorld->NotifyActorPosition(this, bMoved);
}
