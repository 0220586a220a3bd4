#include "client/features/grounds/IxtorvakBless.h"

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "rules/defs/QdControlDefMgr.h"

namespace {

constexpr int32_t kNoNpcText = 527;
constexpr uint8_t kSystemChatMode = 11;

}  // namespace

void ReqIxtorvakBless(const Kt::GUID& kNpc) {
  if (kNpc.IsNull()) {
    AddChatLineTT(kNoNpcText, SChatLog(kSystemChatMode));
    return;
  }
  if (IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  // The NPC stands on the ground the server put the player on; before any
  // ground key arrived it is looked for on every map.
  tagNpcPlacement kPlacement;
  Kt::TSingleton<QdWorldNpcMgr>::Instance().FindNpc(kPlacement, kNpc, g_kNowGroundKey.iIndex);
  if (Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(kPlacement.iGiveEffectNo) == nullptr) return;
  Kt::Stream kPacket(PT_C_M_REQ_IXTORVAK_BLESS);
  kPacket.Push(kNpc);
  g_kNetwork.SendPacket(kPacket);
}
