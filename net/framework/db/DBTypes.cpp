/*
 * Maps a type code to the bytes its column is bound with: a fixed-width type gets its own width,
 * while strings and byte data, whose length varies, get the whole data slot.
 */
#include "net/framework/db/DBTypes.h"

namespace Tesk {

size_t DBBindingSize(uint16_t type) {
  switch (type) {
    case DBTYPE_I2:
    case DBTYPE_UI2:
      return 2;
    case DBTYPE_I4:
    case DBTYPE_R4:
    case DBTYPE_UI4:
      return 4;
    case DBTYPE_R8:
    case DBTYPE_CY:
    case DBTYPE_I8:
    case DBTYPE_UI8:
      return 8;
    case DBTYPE_DATE:
    case DBTYPE_VARIANT:
    case DBTYPE_DECIMAL:
    case DBTYPE_GUID:
    case DBTYPE_DBTIMESTAMP:
      return 16;
    case DBTYPE_BOOL:
    case DBTYPE_I1:
    case DBTYPE_UI1:
      return 1;
    case DBTYPE_DBDATE:
    case DBTYPE_DBTIME:
      return 6;
    case DBTYPE_BSTR:
    case DBTYPE_BYTES:
    case DBTYPE_STR:
    case DBTYPE_WSTR:
      return kDBColumnDataBytes;
    default:
      return 0;
  }
}

}  // namespace Tesk
