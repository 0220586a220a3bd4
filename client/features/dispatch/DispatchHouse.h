#pragma once
// A house standing in a house town as the packet cases see it: its bag's
// changes move its yard furniture, its unit's part changes dress it, and
// the local player's house takes the answers to its edit requests.
#include "client/net/ports/IDispatchHouse.h"

class QdHouse;
namespace Kt {
class Stream;
}

class DispatchHouse : public IDispatchHouse {
 public:
  void Bind(QdHouse* house) { m_pkHouse = house; }
  QdHouse* House() const { return m_pkHouse; }

  void UpdateExteriorItem(const Kt::GUID& item) override;
  void RemoveExteriorItem(const QdBase_Item& item) override;
  void EquipExteria(int32_t itemNo, const POINT3& pos, float angle) override;

  // The local player's house in the loaded town takes an edit answer; none,
  // nothing.
  static void RecvEditResult(uint16_t type, Kt::Stream& packet);

 private:
  QdHouse* m_pkHouse = nullptr;
};
