#pragma once
// The request and event codes the messenger library knows, with the class
// each names. Request and event codes are separate tables: one number may
// name a request and an event at once. The high byte names a family.
#include <cstddef>
#include <cstdint>

struct SZRCodeEntry {
  uint32_t code;
  const char16_t* typeName;
  // False for the few classes the factories do not build from a code.
  bool inFactory;
};

struct SZRCodeTable {
  const SZRCodeEntry* entries;
  size_t count;
};

SZRCodeTable ZRFuncCodes();
SZRCodeTable ZREventCodes();
// The entry of a code, or null when the table has none.
const SZRCodeEntry* FindZRFuncCode(uint32_t code);
const SZRCodeEntry* FindZREventCode(uint32_t code);
