#include "net/framework/tagConnectSlot.h"

#include "base/log/InfoLogGroups.h"

bool ClearSession(const Tesk::SESSION_KEY& key, tagConnectSlot& slot) {
  if (slot.kSessionKey != key) return false;
  if (slot.kConnectGuid.IsNull()) {
    Kt::PostVerifyInfoGroup(1, Kt::FunctionLine("ClearSession", __LINE__, L"None Connect Obj"));
    return false;
  }
  slot.kConnectGuid.Clear();
  return true;
}
