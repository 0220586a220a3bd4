#pragma once
// Builds the request a code names, with its default values.
#include <cstdint>
#include <memory>

#include "messenger/object/CZRFunc.h"

// Null for a code the table does not give or keeps out of the factory, and
// when memory runs out.
std::unique_ptr<CZRFunc> CreateFuncByCode(uint32_t code);
