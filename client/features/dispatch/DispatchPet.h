#pragma once
// A pet unit's timed values as the packet cases change them.
#include "client/net/ports/IDispatchPet.h"

class QdPet;

class DispatchPet : public IDispatchPet {
 public:
  void Bind(QdPet* pet) { m_pkPet = pet; }
  QdPet* Pet() const { return m_pkPet; }

  // 0 (no limit) keeps the pet for ever.
  void SetExpireTime(int64_t seconds) override;
  // Other types than 4102 and 4103 are not timed.
  void SetTimedAbil(uint16_t type, uint32_t packedDate) override;

 private:
  QdPet* m_pkPet = nullptr;
};
