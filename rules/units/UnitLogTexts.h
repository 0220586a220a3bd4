#pragma once
// Texts of the unit logs that several unit operations share: the original
// Korean remark (in its mis-decoded form) that a type must be handled as a
// 64-bit or as a 32-bit value.
inline constexpr wchar_t kInt64Remark[] = L"__int64 \u00C3\u00B3\u00B8\u00AE\u00C7\u00D8\u00BE\u00DF \u00C7\u00D4.";
inline constexpr wchar_t kIntRemark[] = L"int \u00C3\u00B3\u00B8\u00AE\u00C7\u00D8\u00BE\u00DF \u00C7\u00D4.";
