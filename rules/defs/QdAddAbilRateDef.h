#pragma once
// The ability rates of one dynamic ability-rate bag: ability type to the sum
// of its rates.
#include "rules/units/CAbilObject.h"

class QdAddAbilRateDef : public CAbilObject {};
