#include <cstdint>
#include <limits>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientWorldServices.h"

namespace {

constexpr uint16_t kAbilLevel = 1;

}  // namespace

int32_t QdClientWorldServices::GetSelectedCharacterLevel() {
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(g_kNetwork.GetCharacterGuid());
  return pkPilot != nullptr ? pkPilot->GetAbil(kAbilLevel) : std::numeric_limits<int32_t>::max();
}
