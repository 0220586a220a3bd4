#pragma once
// A map's definition: its number and the abilities of its map-ability rows.
#include <cstdint>

#include "rules/units/CAbilObject.h"

class QdMapDef : public CAbilObject {
 public:
  int32_t GetMapNo() const { return m_iMapNo; }
  void SetMapNo(int32_t mapNo) { m_iMapNo = mapNo; }

 private:
  int32_t m_iMapNo = 0;
};
