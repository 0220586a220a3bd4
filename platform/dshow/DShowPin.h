#pragma once
// A pin of a fake filter. Its references are its filter's; a connection
// holds no reference, so either side can go first (the graph disconnects a
// filter it removes).
#include "platform/dshow/DShow.h"

class DShowFilter;

class DShowPin final : public IPin {
 public:
  DShowPin(DShowFilter& kOwner, PIN_DIRECTION eDirection) : m_kOwner(kOwner), m_eDirection(eDirection) {}
  DShowPin(const DShowPin&) = delete;
  DShowPin& operator=(const DShowPin&) = delete;
  ~DShowPin() = default;

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
  uint32_t AddRef() override;
  uint32_t Release() override;
  HRESULT ConnectedTo(IPin** ppPin) override;
  HRESULT QueryDirection(PIN_DIRECTION* pPinDir) override;
  HRESULT QueryPinInfo(PIN_INFO* pInfo) override;

  // Joins an output pin to an input pin; false when either is taken.
  static bool Connect(DShowPin& kOutput, DShowPin& kInput);
  void Disconnect();
  DShowPin* GetPeer() const { return m_pkPeer; }
  DShowFilter& GetOwner() const { return m_kOwner; }
  PIN_DIRECTION GetDirection() const { return m_eDirection; }

 private:
  DShowFilter& m_kOwner;
  PIN_DIRECTION m_eDirection;
  DShowPin* m_pkPeer = nullptr;
};
