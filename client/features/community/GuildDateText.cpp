/*
 * Pads a date part to at least two digits, so 7 reads "07".
 */
#include "client/features/community/GuildDateText.h"

Kt::vstring GuildDateText::TwoDigits(int16_t value) {
  return Kt::vstring(static_cast<unsigned short>(value), L"%02u");
}
