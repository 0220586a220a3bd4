#pragma once
// The expedition option as the option window's choices change it: the
// experience, item and public parts and the level range.
#include <cstdint>

#include "rules/party/ExpeditionRecords.h"

SExpeditionOption WithExpeditionChoices(SExpeditionOption kOption, int32_t iExp, int32_t iItem, int32_t iPublic,
                                        int32_t iLevel);
