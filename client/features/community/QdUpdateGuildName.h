#pragma once
// The world's walk after a guild's rename: every actor whose player belongs
// to the guild draws its name again. It takes no object, so the walk sees
// every one.
#include "base/text/GUID.h"
#include "client/world/QdPickObjectNullChecker.h"

namespace QdGuildMgrUtil {

class QdUpdateGuildName : public QdPickObjectNullChecker {
 public:
  explicit QdUpdateGuildName(const Kt::GUID& kGuild) : m_kGuild(kGuild) {}
  bool CheckObject(QdIWorldObject* pkObject) override;

 private:
  const Kt::GUID m_kGuild;
};

}  // namespace QdGuildMgrUtil
