/*
 * Reads the key, entry state and owner byte, then the function list when the owner byte is 1.
 */
#include "client/features/pvp/QdUIData_EmporiaAdmin.h"

#include "base/text/Stream.h"

bool QdUIData_EmporiaAdmin::ReadFromPacket(Kt::Stream& kPacket) {
  if (!kPacket.Pop(kEmporia) || !kPacket.Pop(byKey) || !kPacket.Pop(byEntryOpen) || !kPacket.Pop(byOwner)) return false;
  return byOwner != 1 || kFunctions.ReadFromPacket(kPacket);
}
