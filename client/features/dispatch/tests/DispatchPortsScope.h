#pragma once
// Puts back what installing the dispatch ports sets: the ports, the open
// store and the coin changer's warning.
#include "client/net/ports/DispatchPorts.h"
#include "client/uiscript/CoinChanger.h"
#include "client/uiscript/UIOpenStore.h"

class DispatchPortsScope {
 public:
  DispatchPortsScope() = default;
  DispatchPortsScope(const DispatchPortsScope&) = delete;
  DispatchPortsScope& operator=(const DispatchPortsScope&) = delete;
  ~DispatchPortsScope() {
    Ports() = m_kPorts;
    UIOpenStore::Get() = m_kStore;
    CoinChangerSeams::Get() = m_kCoins;
  }

 private:
  DispatchPorts m_kPorts = Ports();
  UIOpenStore m_kStore = UIOpenStore::Get();
  CoinChangerSeams m_kCoins = CoinChangerSeams::Get();
};
