#pragma once
// The case groups of the message and routing cases; each registers its
// types and answers false when one was refused.
class PacketRouter;

bool RegisterPvPCases(PacketRouter& router);
bool RegisterLeagueCases(PacketRouter& router);
bool RegisterChatCases(PacketRouter& router);
bool RegisterCommunityCases(PacketRouter& router);
bool RegisterGambleCases(PacketRouter& router);
bool RegisterItemResultCases(PacketRouter& router);
bool RegisterJobSkillCases(PacketRouter& router);
bool RegisterClientStateCases(PacketRouter& router);
bool RegisterTradeCases(PacketRouter& router);
bool RegisterNoticeCases(PacketRouter& router);
bool RegisterMissionCases(PacketRouter& router);
bool RegisterPartyCases(PacketRouter& router);
bool RegisterShopCases(PacketRouter& router);
bool RegisterAlramMissionCases(PacketRouter& router);
// The state handlers' groups.
bool RegisterLoginCases(PacketRouter& router);
bool RegisterItemCases(PacketRouter& router);
bool RegisterUnitCases(PacketRouter& router);
bool RegisterActorCases(PacketRouter& router);
bool RegisterEffectCases(PacketRouter& router);
bool RegisterWorldCases(PacketRouter& router);
