// What the minimap reads of an actor.
#include "client/actor/QdActor.h"

void QdActor::SetHideMinimap(bool bHide) { m_bHideMinimap = bHide; }
