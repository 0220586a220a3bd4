#include "xui/Widget.h"
#include "base/Own.h"
