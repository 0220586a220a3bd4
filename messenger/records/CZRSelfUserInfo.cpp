#include "messenger/records/CZRSelfUserInfo.h"

CZRSelfUserInfo::CZRSelfUserInfo() = default;
