#pragma once
// Registration kinds handed to CCoreCenter::Regist and the result codes of
// tagRegistResult.
#include <cstdint>

namespace Tesk {

enum eRegistKind : uint32_t {
  REGIST_ACCEPTOR = 1,
  REGIST_CONNECTOR = 2,
  REGIST_DB = 3,
  REGIST_TIMER = 4,
  REGIST_FINAL_SIGNAL = 5,
};

enum eRegistResult : uint32_t {
  REGIST_RESULT_DB_FAILED = 0,          // creating or initialising the database worker failed
  REGIST_RESULT_SUCCESS = 1,
  REGIST_RESULT_DUPLICATE_WORKER = 2,   // the worker GUID is registered already
  REGIST_RESULT_CREATE_FAILED = 3,      // the acceptor or connector was not created
  REGIST_RESULT_NO_GUID = 4,            // no worker GUID could be generated
  REGIST_RESULT_INIT_FAILED = 5,        // VInit of the acceptor or connector failed
  REGIST_RESULT_TIMER_FAILED = 6,
  REGIST_RESULT_INCOMPLETE = 7,         // a callback of the core descriptor is missing
  REGIST_RESULT_NO_QUERY_CALLBACK = 8,
  REGIST_RESULT_DUPLICATE_DB = 9,
  REGIST_RESULT_NO_TRAN_CALLBACK = 11,
  REGIST_RESULT_BAD_DB_ID = 12,
  REGIST_RESULT_NO_CONNECTIONS = 13,
};

}  // namespace Tesk
