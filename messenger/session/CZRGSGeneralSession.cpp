#include "messenger/session/CZRGSGeneralSession.h"

CZRGSGeneralSession::CZRGSGeneralSession(uint32_t sessionType) { m_sessionInfo.m_sessionType = sessionType; }

CZRGSGeneralSession::~CZRGSGeneralSession() = default;
