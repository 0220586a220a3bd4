#pragma once
// Why a service handler closes: recorded by TryClose and written in its close
// line. The failed step of an open is written in its own line only.
namespace Tesk {

enum eCloseCause : int {
  CLOSE_OPEN_FAILED = 16,
  CLOSE_READ_ENDED = 17,
  CLOSE_WRITE_ENDED = 18,
};

enum eOpenFailure : int {
  OPEN_FAILED_KEYS = 0,
  OPEN_FAILED_WRITE_STREAM = 12,
  OPEN_FAILED_READ_STREAM = 13,
  OPEN_FAILED_FIRST_READ = 14,
};

}  // namespace Tesk
