/*
 * Makes the world's damage-number manager on first request, and deletes one where its full type is
 * known.
 */
#include "client/world/QdWorld.h"
#include "client/world/display/QdDamageNumMan.h"

QdDamageNumMan& QdWorld::MakeDamageNumMan() {
  if (!m_spDamageNumMan) m_spDamageNumMan.reset(new QdDamageNumMan);
  return *m_spDamageNumMan;
}

void QdWorld::DeleteDamageNumMan(QdDamageNumMan* pkMan) { delete pkMan; }
