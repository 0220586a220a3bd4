// Gives the shared precompiled GoogleTest header a unit to be built with.
#include <gtest/gtest.h>
