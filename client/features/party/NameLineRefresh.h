#pragma once
// The texts over a character rebuilt, with its party name and expedition
// title; nothing without a world or an actor of the GUID.
#include "base/text/GUID.h"

void RefreshNameLineOf(const Kt::GUID& kCharGuid);
