#include "testing/Fixture.h"
#include "base/Own.h"
