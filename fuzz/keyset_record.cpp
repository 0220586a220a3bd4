// The key-set record of packets 78 and 79: read as a record and written
// back when it read, and read by the options as the body of packet 78.
#include "client/app/QdOption.h"
#include "client/app/SKeySetRecord.h"
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Kt::Stream kRecordPacket = fuzz::PacketOf(data, size);
  SKeySetRecord kRecord;
  if (kRecord.Read(kRecordPacket)) {
    Kt::Stream kOut;
    kRecord.Write(kOut);
  }
  Kt::Stream kPacket = fuzz::PacketOf(data, size);
  QdOption kOptions;
  kOptions.ReadKeySetPacket(kPacket);
  Kt::Stream kOut;
  kOptions.WriteKeySetRecord(kOut);
  return 0;
}
