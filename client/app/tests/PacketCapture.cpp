/*
 * Replaces the network's sender with a function that copies outgoing packets whole into one static
 * list, emptied at each construction.
 */
#include "client/app/tests/PacketCapture.h"

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"

namespace {

bool CaptureSentPacket(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  PacketCapture::Sent().emplace_back(kPacket.Data().begin(), kPacket.Data().end());
  return true;
}

}  // namespace

PacketCapture::PacketCapture() {
  Sent().clear();
  QdClientNetwork::SetSender(&CaptureSentPacket);
  // Saved before FLAG_SWITCH replaces them, so that the destructor can put the earlier flags back.
  m_ucSavedFlags = g_kNetwork.GetFlags();
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
}

PacketCapture::~PacketCapture() {
  g_kNetwork.SetFlags(m_ucSavedFlags);
  QdClientNetwork::SetSender(nullptr);
}

std::vector<std::vector<uint8_t>>& PacketCapture::Sent() {
  static std::vector<std::vector<uint8_t>> s_kSent;
  return s_kSent;
}
