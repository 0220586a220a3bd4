// What a player in a party carries because of it.
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/party/QdParty.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr int32_t kLastPartyClass = 58;
constexpr uint16_t kPartyEffectAbil = 3101;

}  // namespace

void ClearPartyState(QdPlayer* player, bool keepParty) {
  if (player == nullptr || !player->HasPartyGuid()) return;
  const QdClassDefMgr& classes = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassDefMgr();
  for (int32_t classNo = 1; classNo <= kLastPartyClass; ++classNo) {
    // The classes with a party effect come first; the first without one ends them.
    const int32_t effect = classes.GetAbil(tagTypeValue{classNo, 1}, kPartyEffectAbil);
    if (effect == 0) break;
    player->DeleteEffect(effect, false);
  }
  if (!keepParty) player->SetPartyGuid(Kt::GUID());
}
