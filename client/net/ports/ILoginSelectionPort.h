#pragma once
// The login road's lists and the selection stage's answers: realm lists and
// channel lists (13901, 13902, 12519) go to the road whole; the answers to
// deletion (4116), name check (4123) and rename (4126) arrive read.
#include <cstdint>
#include <string>

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class ILoginSelectionPort {
 public:
  virtual ~ILoginSelectionPort() = default;

  virtual void RecvRealmList(Kt::Stream& packet) = 0;
  virtual void RecvChannelList(Kt::Stream& packet) = 0;
  // The channels of the realm the player is in: selected realm := connected.
  virtual void RecvConnectedChannelList(Kt::Stream& packet) = 0;
  virtual void RecvDeleteResult(uint8_t result, const Kt::GUID& character) = 0;
  virtual void RecvCheckNameResult(int32_t result, const std::wstring& name) = 0;
  virtual void RecvRenameResult(int32_t result, const Kt::GUID& character, const std::wstring& name) = 0;
};
