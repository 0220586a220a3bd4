#pragma once
// Script class "ItemResData": a holder a script makes ("ItemResData()") and
// hands to GetItemResData to receive a resource table row. Copies of one
// value share the row, so the filled row is seen by the script's value.
#include <cstdint>
#include <memory>

#include "client/script/lwWString.h"
#include "rules/tables/WorldRecords.h"

struct lua_State;

class lwItemResData {
 public:
  lwItemResData() : m_spRow(std::make_shared<tagTblDefRes>()) {}

  static void Register(lua_State* L);

  void Set(const tagTblDefRes& kRow) { *m_spRow = kRow; }
  int32_t GetResNo() const { return m_spRow->resNo; }
  // Path 1 or 2; an empty text for another index.
  lwWString GetPath(int32_t iIndex) const;
  // The two cell values (1, 2) and the four further values (3 to 6); 0 for
  // another index.
  int32_t GetValue(int32_t iIndex) const;

 private:
  std::shared_ptr<tagTblDefRes> m_spRow;
};
