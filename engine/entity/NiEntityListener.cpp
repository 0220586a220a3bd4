#include "engine/entity/NiEntityListener.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<NiEntityListener*>& Listeners() {
  static std::vector<NiEntityListener*> listeners;
  return listeners;
}

}  // namespace

NiEntityListener::NiEntityListener() { Listeners().push_back(this); }

NiEntityListener::~NiEntityListener() {
  auto& listeners = Listeners();
  listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

void NiEntityListener::AnnounceGone(NiEntityInterface* entity) {
  for (NiEntityListener* listener : Listeners()) listener->EntityGone(entity);
}
