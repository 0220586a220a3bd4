/*
 * Overwrites the translation of m_kWorld and touches nothing else.
 */
#include "client/actor/QdActor.h"

void QdActor::SetWorldTranslate(const NiPoint3& kPosition) { m_kWorld.m_Translate = kPosition; }
