#pragma once
// The C runtime's locale set by the names the Windows runtime takes. The
// program's code page is UTF-8 whatever the language, so a Windows language
// name ("kor", "korean") selects that language's UTF-8 locale, or the plain
// UTF-8 locale when this system does not have it. Names this system knows
// ("C", "ko_KR.UTF-8") are taken as they are; an empty name selects the
// user's default.
#include <string>

namespace Kt {

// False, leaving the category as it was, for a name neither runtime knows.
bool SetRuntimeLocale(int category, const std::string& name);

}  // namespace Kt
