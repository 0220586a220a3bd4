// A player's own colours on the parts it wears.
#include <cstring>

#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr size_t kCustomColorCount = 5;

}  // namespace

bool QdActor::GetCustomItemColor(std::vector<NiColor>& kColors) const {
  kColors.clear();
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(GetUnit());
  if (pkPlayer == nullptr || pkPlayer->GetCustomColor().IsNull()) return false;
  uint8_t abyValue[sizeof(Kt::GUID)] = {};
  std::memcpy(abyValue, &pkPlayer->GetCustomColor(), sizeof(abyValue));
  for (size_t i = 0; i < kCustomColorCount; ++i) {
    kColors.emplace_back(abyValue[i * 3] / 255.0f, abyValue[i * 3 + 1] / 255.0f, abyValue[i * 3 + 2] / 255.0f);
  }
  return true;
}

void QdActor::ApplyCustomItemColors() {
  std::vector<NiColor> kColors;
  if (!GetCustomItemColor(kColors)) return;
  for (const auto& kPart : m_kPartsMap) {
    // Parts still loading take their colours when a later refresh finds them loaded.
    if (kPart.second != nullptr && kPart.second->GetModelRoot() != nullptr) kPart.second->ApplyCustomColor(kColors);
  }
}
