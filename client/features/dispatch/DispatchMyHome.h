#pragma once
// A house unit as the packet cases change it: its owner and the items it
// wears at its exterior positions.
#include "client/net/ports/IDispatchMyHome.h"

class QdMyHome;

class DispatchMyHome : public IDispatchMyHome {
 public:
  void Bind(QdMyHome* home) { m_pkHome = home; }
  QdMyHome* Home() const { return m_pkHome; }

  const Kt::GUID& GetGuid() override;
  void SetOwner(const Kt::GUID& owner, const std::wstring& name) override;
  bool SetPartItem(uint32_t part, int32_t itemNo) override;

 private:
  QdMyHome* m_pkHome = nullptr;
};
