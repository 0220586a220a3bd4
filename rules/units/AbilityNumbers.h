#pragma once
// The arithmetic that maps an ability number to the related numbers of its
// group (abilities 7000 to 10000 come in groups of ten: base +1, rate +2,
// calculated +3, fourth +4), and the range tests that classify numbers.
#include <cstdint>

inline bool IsGroupedAbil(uint16_t n) { return n >= 7000 && n <= 10000; }
inline uint16_t GroupBaseOf(uint16_t n) { return static_cast<uint16_t>(n / 10 * 10); }

inline uint16_t GetBasicAbilType(uint16_t n) { return IsGroupedAbil(n) ? static_cast<uint16_t>(GroupBaseOf(n) + 1) : n; }
inline uint16_t GetRateAbilType(uint16_t n) { return IsGroupedAbil(n) ? static_cast<uint16_t>(GroupBaseOf(n) + 2) : 0; }
inline uint16_t GetCalculateAbilType(uint16_t n) {
  return IsGroupedAbil(n) ? static_cast<uint16_t>(GroupBaseOf(n) + 3) : 0;
}
inline uint16_t GetFourthAbilType(uint16_t n) {
  return static_cast<uint16_t>(IsGroupedAbil(n) ? GroupBaseOf(n) + 4 : n + 12);
}

inline bool IsCalculatedRangeAbil(uint16_t n) { return (n >= 7001 && n <= 9999) || n == 252 || n == 253; }
inline bool IsRateAbil(uint16_t n) { return IsGroupedAbil(n) && n % 10 == 2; }
inline bool IsCalculateAbil(uint16_t n) { return IsGroupedAbil(n) && n % 10 == 3; }
inline bool IsRange3150Abil(uint16_t n) { return (n >= 3150 && n <= 3179) || (n >= 3900 && n <= 3999); }
inline bool IsRange5850Abil(uint16_t n) { return n >= 5850 && n <= 5999; }
inline bool IsCountAbil(uint16_t n) { return n == 4204 || n == 4206; }
inline bool IsRange6110Abil(uint16_t n) { return n >= 6110 && n <= 6229; }
inline bool IsRange30001Abil(uint16_t n) { return n >= 30001 && n <= 30499; }
inline bool IsRange30011Abil(uint16_t n) { return (n >= 30011 && n <= 30015) || (n >= 30051 && n <= 30055); }
inline bool IsRange30031Abil(uint16_t n) { return (n >= 30031 && n <= 30045) || (n >= 30071 && n <= 30085); }
// Abilities that hold 64-bit values and are refused by the 32-bit writes.
inline bool IsInt64Abil(uint16_t n) {
  switch (n) {
    case 512: case 513: case 567: case 569: case 570: case 600: case 2024: case 3033: return true;
    default: return false;
  }
}
