#pragma once
// OLE DB type codes and column states as the database workers read them.
#include <cstddef>
#include <cstdint>

namespace Tesk {

enum DBTypeCode : uint16_t {
  DBTYPE_I2 = 2,
  DBTYPE_I4 = 3,
  DBTYPE_R4 = 4,
  DBTYPE_R8 = 5,
  DBTYPE_CY = 6,
  DBTYPE_DATE = 7,
  DBTYPE_BSTR = 8,
  DBTYPE_BOOL = 11,
  DBTYPE_VARIANT = 12,
  DBTYPE_DECIMAL = 14,
  DBTYPE_I1 = 16,
  DBTYPE_UI1 = 17,
  DBTYPE_UI2 = 18,
  DBTYPE_UI4 = 19,
  DBTYPE_I8 = 20,
  DBTYPE_UI8 = 21,
  DBTYPE_GUID = 72,
  DBTYPE_BYTES = 128,
  DBTYPE_STR = 129,
  DBTYPE_WSTR = 130,
  DBTYPE_DBDATE = 133,
  DBTYPE_DBTIME = 134,
  DBTYPE_DBTIMESTAMP = 135,
};

enum DBStatus : uint32_t {
  DBSTATUS_S_OK = 0,
  DBSTATUS_S_ISNULL = 3,
  DBSTATUS_S_TRUNCATED = 4,
};

// Bytes of a column's data slot.
constexpr size_t kDBColumnDataBytes = 20480;

// Bytes a column of the type is bound with; 0 for a type the workers do
// not read.
size_t DBBindingSize(uint16_t type);

}  // namespace Tesk
