#pragma once
// Registration of a database worker (kind 3). The workers themselves run the
// queries; this record only describes them.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/util/HResult.h"
#include "net/core/DB_INFO.h"
#include "net/core/tagRegist_Base.h"

namespace Kt {
class Stream;
}
namespace Tesk {
class DBTranResult;
}
struct tagDBResult;

struct tagInitDBDesc : tagRegist_Base {
  // Called on the worker's thread; a failure from the transaction callback
  // rolls the transaction back.
  using OnQueryResultFunc = Kt::HRESULT (*)(tagDBResult* result);
  using OnTranResultFunc = Kt::HRESULT (*)(Tesk::DBTranResult* result);

  tagInitDBDesc();

  // CountB is not written: a registered worker always sees its default.
  void WriteToPacket(Kt::Stream& stream) const;
  void ReadFromPacket(Kt::Stream& stream);

  uint8_t StartNow = 0;
  uint8_t LogErrors = 1;
  Kt::GUID RegistGuid;
  // Results of single-query transactions; required.
  OnQueryResultFunc OnQueryResult = nullptr;
  // Results of transactions of several queries; required.
  OnTranResultFunc OnTranResult = nullptr;
  uint32_t ConnectionCount = 3;  // 0 is refused
  Tesk::DB_INFO Info;
  uint32_t CountA = 2;
  uint32_t CountB = 10;
  std::wstring LogFolder = L"./DB_Worker_Log";
};
