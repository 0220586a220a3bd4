#pragma once
// The logged-in user's own record: a real user record with nothing added.
#include <cstdint>

#include "messenger/records/CZRRealUserInfo.h"

class CZRSelfUserInfo : public CZRRealUserInfo {
 public:
  CZRSelfUserInfo();
};
