#pragma once
// The service region the text conversions consult: MB takes a Vietnamese
// fallback only in region 16 ("VIETNAM"). The locale settings set it when
// they read their configuration; until then it is 0.

namespace Kt {

constexpr int kServiceRegionVietnam = 16;

void SetTextServiceRegion(int region);
int TextServiceRegion();

}  // namespace Kt
