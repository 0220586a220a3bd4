#pragma once
// The house interior of the loaded world as the packet cases see it: the
// house unit that owns it, pieces settling or leaving as the house's bag
// changes, the interior built again, and the answers to its edit requests.
#include "client/net/ports/IDispatchHome.h"

class QdHome;
namespace Kt {
class Stream;
}

class DispatchHome : public IDispatchHome {
 public:
  void Bind(QdHome* home) { m_pkHome = home; }
  QdHome* Home() const { return m_pkHome; }

  Kt::GUID GetOwnerGuid() override;
  void PlaceFurniture(const Kt::GUID& item) override;
  void RemoveFurniture(const Kt::GUID& item, int32_t itemNo) override;
  void AttachOwner(IDispatchMyHome& owner) override;
  void Build() override;

  // The loaded world's interior takes an edit answer; none, nothing.
  static void RecvEditResult(uint16_t type, Kt::Stream& packet);

 private:
  QdHome* m_pkHome = nullptr;
};
