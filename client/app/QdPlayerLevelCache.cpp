/*
 * Keeps the player's last known level in one shared holder, which every access locks, so that it
 * can be read without touching the player unit.
 */
#include "client/app/QdPlayerLevelCache.h"

#include <mutex>
#include <optional>

#include "client/actor/QdPilotMan.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kLevelAbil = 1;

struct PlayerLevelHolder {
  std::mutex kLock;
  std::optional<int32_t> kLevel;
};

PlayerLevelHolder& LevelHolder() {
  static PlayerLevelHolder s_kHolder;
  return s_kHolder;
}

}  // namespace

void QdPlayerLevelCache::SetLevel(int32_t iLevel) {
  std::lock_guard<std::mutex> kGuard(LevelHolder().kLock);
  LevelHolder().kLevel = iLevel;
}

// Without a player unit the stored level stays as it was.
void QdPlayerLevelCache::Update() {
  if (const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit()) SetLevel(pkPlayer->GetAbil(kLevelAbil));
}

// False means no level has been stored since the start or the last Clear, and iLevel is left
// untouched.
bool QdPlayerLevelCache::GetLevel(int32_t& iLevel) {
  std::lock_guard<std::mutex> kGuard(LevelHolder().kLock);
  if (!LevelHolder().kLevel) return false;
  iLevel = *LevelHolder().kLevel;
  return true;
}

void QdPlayerLevelCache::Clear() {
  std::lock_guard<std::mutex> kGuard(LevelHolder().kLock);
  LevelHolder().kLevel.reset();
}
