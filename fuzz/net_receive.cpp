// The network receive path: bytes arrive in reads of varying size into a
// receive chain, frames are cut off for one header kind, and each body is
// restored by that kind's session (deciphering, checks, LZO), as the service
// handler does. Input: a kind byte (its top bit: a 118-byte key block
// follows and is imported into the enciphered session), a read-size byte,
// the key block when flagged, then the received bytes.
#include <algorithm>
#include <cstring>
#include <vector>

#include "net/core/CRecvChain.h"
#include "net/core/ExtractPacket.h"
#include "net/core/QdSession.h"
#include "net/core/QdSession_NoneEnc.h"
#include "net/core/QdSession_NoneEncWithZIP.h"
#include "net/core/tagCorePacketHeader_JAPAN.h"
#include "net/core/tagCorePacketHeader_ServerToServer.h"
#include "net/core/tagCorePacketHeader_ZQ.h"
#include "net/core/tagCorePacketHeader_ZV.h"
#include "net/core/tagInitCoreDesc.h"
#include "fuzz/FuzzTarget.h"

namespace {

using namespace Tesk;

// A session with the handler's part filled in: nothing is sent.
template <class S>
class ReceivingSession : public S {
 public:
  bool VSend(const Kt::Stream& /*packet*/, bool /*flag*/) override { return false; }
  bool VTerminate() override { return false; }
  Kt::HRESULT GetSessionInfo(tagSessionInfo& /*info*/) override { return Kt::E_FAIL; }
};

struct Received {
  const uint8_t* data;
  size_t size;
  size_t readSize;
};

// Feeds the bytes read by read and delivers every frame; stops where the
// handler would end the connection.
template <class S>
void Receive(S& kSession, const Received& kIn) {
  CRecvChain kChain;
  Kt::Stream kPacket;
  typename S::Header kHeader{};
  for (size_t done = 0; done < kIn.size;) {
    ACE_Message_Block* pkBlock = kChain.ReadBlock();
    if (pkBlock == nullptr) return;
    const size_t n = std::min({kIn.readSize, kIn.size - done, pkBlock->space()});
    std::memcpy(pkBlock->wr_ptr(), kIn.data + done, n);
    pkBlock->wr_ptr(n);
    done += n;
    for (;;) {
      const eExtract eResult = ExtractPacket(kChain, kPacket, kHeader, tagInitCoreDesc::kDefaultRecvBodyLimit);
      if (eResult == eExtract::BadFrame) return;
      if (eResult == eExtract::NeedMore) break;
      if (!kPacket.IsEmpty() && kSession.VDecodeRecved(kPacket, kHeader) != 0) return;
    }
  }
}

template <class H>
void ReceivePlain(const Received& kIn) {
  ReceivingSession<QdSession_NoneEnc<H>> kSession;
  Receive(kSession, kIn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t ucKind = data[0];
  Received kIn{data + 2, size - 2, static_cast<size_t>(data[1]) * 37 % 9000 + 1};
  switch (ucKind & 0x07) {
    case 0: {
      ReceivingSession<QdSession<tagCorePacketHeader>> kSession;
      if ((ucKind & 0x80) != 0 && kIn.size >= QdSession<tagCorePacketHeader>::kKeyBlockSize) {
        const size_t keySize = QdSession<tagCorePacketHeader>::kKeyBlockSize;
        kSession.SetEncodeKey(std::vector<uint8_t>(kIn.data, kIn.data + keySize));
        kIn.data += keySize;
        kIn.size -= keySize;
      }
      Receive(kSession, kIn);
      break;
    }
    case 1: {
      ReceivingSession<QdSession_NoneEncWithZIP<tagCorePacketHeader_FileServer>> kSession;
      Receive(kSession, kIn);
      break;
    }
    case 2: ReceivePlain<tagCorePacketHeader_ZV>(kIn); break;
    case 3: ReceivePlain<tagCorePacketHeader_ServerToServer>(kIn); break;
    case 4: ReceivePlain<tagCorePacketHeader_ZQ>(kIn); break;
    case 5: ReceivePlain<tagCorePacketHeader_NoHeader>(kIn); break;
    case 6: ReceivePlain<tagCorePacketHeader_JAPAN>(kIn); break;
    default: ReceivePlain<tagCorePacketHeader_QUORVAT>(kIn); break;
  }
  return 0;
}
