#pragma once
// A house unit as the packet cases change it: its owner. The house unit
// keeps no parts, so a part is never set.
#include "client/net/ports/IDispatchMyHome.h"

class QdMyHome;

class DispatchMyHome : public IDispatchMyHome {
 public:
  void Bind(QdMyHome* home) { m_pkHome = home; }
  QdMyHome* Home() const { return m_pkHome; }

  const Kt::GUID& GetGuid() override;
  void SetOwner(const Kt::GUID& owner, const std::wstring& name) override;
  bool SetPartItem(uint32_t, int32_t) override { return false; }

 private:
  QdMyHome* m_pkHome = nullptr;
};
