#pragma once
// The line that tells an expedition option: its level range around the
// master's level, its item rule and whether it is public. With bChangeOnly
// only the parts that differ from the present option are told, between the
// option line's head and tail.
#include <cstdint>
#include <string>

#include "rules/party/ExpeditionRecords.h"

// False when no part gave a text.
bool BuildExpeditionOptionText(const SExpeditionOption& kNew, const SExpeditionOption& kPresent, int32_t iMasterLevel,
                               std::wstring& kOut, bool bChangeOnly);
