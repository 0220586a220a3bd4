#pragma once
// The gem store's calls the window scripts make; installed by the gem
// store.
#include <cstdint>

#include "base/text/GUID.h"

class IGemStoreScriptPort {
 public:
  virtual ~IGemStoreScriptPort() = default;

  virtual void SetGemStoreNpc(const Kt::GUID& npc, bool classFilter) = 0;
  virtual int32_t GemStoreType() = 0;
  virtual void SetGemStoreType(int32_t type) = 0;
  virtual void ClearGemStore() = 0;
  virtual bool SendGemTrade(bool tree) = 0;
  virtual int32_t GemStoreTitleMenu() = 0;
};
