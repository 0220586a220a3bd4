// The engine's downward pass over the actor, on the actor's animation
// clock; a culled actor keeps it rare.
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"

namespace {

// A culled actor still animates this often (seconds of animation time).
constexpr float kHiddenPassInterval = 10.0f;

}  // namespace

void QdActor::UpdateDown(float fTime, bool bUpdateControllers) {
  const float fAnimTime = fTime + GetAnimTime();
  IWorld* pkWorld = IWorld::GetCurrent();
  if (m_bDrawable) {
    ActorServices& kServices = ActorServices::Get();
    const float fNow = pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f;
    // Without the program's frame counter no pass can be told from the last.
    if (kServices.frameNumber) {
      const int32_t iFrame = kServices.frameNumber();
      if (iFrame == m_iLastDownwardFrame) {
        ++m_iDownwardRepeatCount;
        // The pass may run on a worker: the GUID text only for a channel that goes somewhere.
        if (NiLogger::IsChannelEnabled(9)) {
          NiLogger(9, "[QdActor] %s Update %d frame more than twice(%f)\n", MB(GetGuid().str()).c_str(), iFrame,
                   fNow - m_fLastDownwardTime);
        }
      }
      if (fAnimTime != 0.0f) {
        if (iFrame != m_iLastDownwardFrame) m_iDownwardRepeatCount = 0;
        m_iLastDownwardFrame = iFrame;
      }
    }
    if (pkWorld != nullptr) m_fLastDownwardTime = fNow;
    QdIWorldObject::UpdateDown(fAnimTime, bUpdateControllers);
    return;
  }
  if (m_fLastHiddenDownwardTime == 0.0f || fAnimTime - m_fLastHiddenDownwardTime > kHiddenPassInterval) {
    m_fLastHiddenDownwardTime = fAnimTime;
    QdIWorldObject::UpdateDown(fAnimTime, bUpdateControllers);
    return;
  }
  if (m_kPhysics.bPosChanged || (m_pkAction != nullptr && m_pkAction->HasFlag(QdAction::FLAG_ALWAYS_UPDATE))) {
    // Transforms only: where it stands, not how it moves.
    m_kPhysics.bPosChanged = false;
    QdIWorldObject::UpdateDown(fAnimTime, false);
  }
}
