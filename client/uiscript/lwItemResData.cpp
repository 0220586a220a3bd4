/*
 * Gives scripts read access to one resource row, with indexes that start at 1 and a neutral answer
 * for an index outside the range.
 */
#include "client/uiscript/lwItemResData.h"

#include "client/script/LuaClass.h"

void lwItemResData::Register(lua_State* L) {
  lua_tinker::ClassChain<lwItemResData>(L, "ItemResData")
      .SetConstructor<>()
      .AddMethod("GetResNo", &lwItemResData::GetResNo)
      .AddMethod("GetPath", &lwItemResData::GetPath)
      .AddMethod("GetValue", &lwItemResData::GetValue);
}

lwWString lwItemResData::GetPath(int32_t iIndex) const {
  if (iIndex == 1) return lwWString(m_spRow->f2);
  if (iIndex == 2) return lwWString(m_spRow->xmlPath);
  return lwWString();
}

int32_t lwItemResData::GetValue(int32_t iIndex) const {
  // The check comes before the shift to a zero-based cell: index 3 reads f4[2], while 0 or 7
  // answers 0.
  if (iIndex < 1 || iIndex > 6) return 0;
  return m_spRow->f4[iIndex - 1];
}
