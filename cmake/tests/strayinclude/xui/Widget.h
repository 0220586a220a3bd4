#pragma once
#include "base/Own.h"
