#pragma once
// Name operations of scene building: names compared without case, file
// names upper-cased for cache keys, components found by their interned
// name, and the program-wide receiver of entity errors.
#include <string>

#include "engine/system/NiFixedString.h"

class NiComponentInterface;
class NiEntityErrorCollector;
class NiEntityInterface;

// Same handle, or both set and equal ignoring case; two nulls are equal.
bool NameEqualsIgnoreCase(const NiFixedString& kName, const char* pcText);
// ASCII a to z become A to Z; every other byte stays, so the length and any
// multi-byte text are kept.
std::string& ToUpper(std::string& kText);
// The first component whose name is that very interned string, or null.
NiComponentInterface* FindComponentByName(NiEntityInterface* pkEntity, const NiFixedString& kName);
// The collector entity operations of scene building report into; made on
// first use and held until shut-down releases it (the next use makes a new
// one).
NiEntityErrorCollector* QdGetEntityErrors();
void QdReleaseEntityErrors();
