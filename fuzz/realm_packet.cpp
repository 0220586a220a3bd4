// Realm packets: the realm list a login server sends (realms, channels and,
// when its flags ask, their servers), read into a realm manager and written
// back with the same flags; and the login request, read, corrected and
// written back.
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"
#include "rules/realm/QdRealmManager.h"
#include "rules/realm/SClientTryLogin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Kt::Stream kList = fuzz::PacketOf(data, size);
  QdRealmManager kRealms;
  if (kRealms.ReadFromPacket(kList)) {
    Kt::Stream kOut;
    kRealms.WriteToPacket(kOut, 0, size > 0 ? data[0] : 0);
  }
  Kt::Stream kLoginPacket = fuzz::PacketOf(data, size);
  SClientTryLogin kLogin;
  kLogin.ReadFromPacket(kLoginPacket);
  kLogin.Normalize();
  Kt::Stream kLoginOut;
  kLogin.WriteToPacket(kLoginOut);
  kLogin.ToString();
  return 0;
}
