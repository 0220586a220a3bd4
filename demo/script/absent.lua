-- What the client asks of the scripts for what the demo does not hold: the
-- windows, modes and values of features the demo map has no place for.
-- Each answers as the client reads no answer (nothing done; false, 0 or no
-- text), so that a call finds its function and writes no error; where the
-- demo shows the thing another way, the function leads there. The values
-- of movements and drawing the demo never uses are the usual ones.

-- Message boxes of the road and of the community: the road's message box
-- shows their text; their answers are the box's own.
function CommonNetBox(text, yes, no)
  CommonMsgBox(text, true, 0)
end

function CommonMsgBoxCancel(text, answer, modal)
  CommonMsgBox(text, modal, 0)
end

function CommonMsgBoxByText(text, modal)
  CommonMsgBox(text:GetStr(), modal == 1, 0)
end

function CommonMiddleMsgBoxByText(text)
  CommonMsgBox(text:GetStr(), false, 0)
end

function CommonNetSummonPartyMemberBox(text, yes, no)
  return false
end

function PartyJoinWndButtonPosModify(ok, cancel)
end

-- The demo's character windows and bags: no tab buttons to mark, no new
-- races, no locked slots, no element stars.
function PreChangeInvViewGroup(kind, button)
end

function SetLockedExtendSlot(value)
end

function SetNewRaceLoadingImg(newRace)
end

function GetNewRaceLoadingImg()
  return false
end

function SetElemStarColor(glow, element)
end

function LeafChangeWorkingTime()
  return false
end

function Send_PT_C_S_REQ_CREATE_CHARACTER(kind)
end

function AddJumpingClassMenuItem(list, text, index, guid)
end

function UI_T_Y_ToCenter(window)
end

-- The main bar's buttons, awakening and status blinking: the demo's bar
-- has none of them.
function SetStatusBtnBlink(on)
end

function SetSkillIconBlink_InMainUI(on)
end

function SetAwakeChargeState(charged)
end

function GetAwakeChargeState()
  return false
end

function UI_DefaultActivate()
end

function CallComboAlramUI(comboKey, entry)
end

function ChatMode_FilterSet(background, mode)
end

function DirectOpenUI(window)
end

function AddEmoticon(id)
end

function CustomUISelect(window, value)
end

function UICallBossAttrUI(shown, window, classNo)
end

function AddChild_HelpBalloon(form, x, y, width, height, sign)
end

function IsInGroundPosTable(mapNo)
  return false
end

function TeleCardMapDef()
end

function World_ScrollPortal_Action(kind, actor, x, y)
end

-- A click on another player, on the player's own pet or on an entity: the
-- demo has no menu for them; the click on a player is told.
function Actor_Pickup(actor)
  ODS("[Demo] a click on another player\n", false, 0)
  return false
end

function Pet_Pickup(pet)
  return false
end

function Entity_Pickup(entity)
  return false
end

-- Skills, actors and actions the demo's fighter has not: dashes and jumps
-- keep the usual values; no skill pushes, chases or snatches.
function GetDashSpeed()
  return 400
end

function GetDashFreezeTime()
  return 0.2
end

function GetJumpForce()
  return 300
end

function GetDashJumpSpeed()
  return 350
end

function GetPushActorSkillInfo_Distance(skill)
  return 0
end

function GetPushActorSkillInfo_Velocity(skill)
  return 0
end

function GetPushActorSkillInfo_Accel(skill)
  return 0
end

function ChaseActor(actor, action)
end

function Skill_DeathSnatch_OnTargetListModified(caster, action, flag)
end

function Net_C_M_REQ_BEGINCAST(skill)
end

function Net_C_M_REQ_LEARN_SKILL(skill)
end

function Net_PT_C_M_REQ_FOLLOWING(leader, kind)
end

function CreateHelper()
end

function SubActorHide(actor, hide)
  return false
end

function DoTeleportAction(trigger, actor, value)
end

function Set_InteractiveEmotion_TargetActor(actor, player, on)
end

function Act_Rest_OnClearUpRun(actor)
end

function GetEffectAutoScale(actor)
  return 1
end

function GetProjectileSpeedByMissionLevel(level)
  return 1
end

function CallSkillToolTip(skill, point)
end

function GetSkillDebugDialog()
  return false
end

-- Elite monsters, their frenzy and groggy gauges, and the boss's
-- attribute window: the slime is none of them.
function DieElitePattenMonster(guid)
end

function SetElitePattenState(guid, state, value)
end

function SetElitePattenFrenzyTime(time)
end

function SetGroggyGaugebarStateUI(state, value)
end

-- The world's drawing: the demo's maps group no spheres and draw no bloom;
-- the developers' reload and picking keys do nothing.
function UseSphereTree()
  return false
end

function GetMinSphereRadius()
  return 200
end

function GetBloomDownScale()
  return 0.25
end

function GetBloom_GaussBlurDev()
  return 3
end

function GetBloom_GaussBlurMul()
  return 1
end

function GetBloom_SceneIntensity()
  return 1
end

function GetBloom_BloomIntensity()
  return 0.6
end

function GetBloom_HilightIntensity()
  return 0.5
end

function GetFSAAResize()
  return 1
end

function SelfReload()
  return false
end

function Reload()
  return false
end

function SetPickupActorGuid(guid)
end

function GetPickupActorGuid()
  return GUID("00000000-0000-0000-0000-000000000000")
end

function RegAddUnitGuid(value, guid)
end

-- Quests: the demo's talk and quest windows are its own; it has no
-- selective list, no full-screen talk menu, no pet dyeing or renaming.
function AddTalkMenuItem(list, text, select, guid, flag)
end

function CommonMenuSetter(menu, list)
end

function OnInit_SelectiveQuestList(npc)
end

function OnAdd_SelectiveQuestList(line, quest)
end

function Move_SelectiveQuestList(line)
end

function OnClickQuestViewListChange(button)
end

function OpenBookPage(page)
  return nil
end

function CallPetDyeingRandColorChk(index)
end

function CallPetRenameChk(flag)
end

function UI_PetInfoTab(window, tab)
end

function UI_RefreshSkillIconPet(icon, skill, iconNo, locked)
end

-- The book's tabs and map navigation, the ranking's choice: the demo's
-- book and ranking pages are filled as they open.
function UI_Click_Book_Tab(tab)
end

function UI_Set_Book_MapNavi(page, mapNo, flag)
end

function RankingSelectedSet(selected)
end

-- Trade, shops and the cash shop's marks and top tabs.
function GetSoulTradeLocationText(location)
  return 0
end

function OnShopPageView(background, page)
end

function CashShopItemMarkFileName(mark)
  return nil
end

function OnCall_CashShopTopCbtn(tab)
end

function CostumeMix_SetRoulletTbl(cell, grade)
end

function CostumeMix_SetPreviewRoulletTbl_UnderTab(legend, artifact, special, rare, normal)
end

-- Parties, expeditions and the party finder's areas: the demo's party
-- window and finder hold what they show.
function OnSelectParty_Continent(continent)
end

function OnSelectParty_Area(area)
end

function OnSelectParty_Level(level)
end

function SetPartyAttribute(attribute)
end

function OnClick_Community_PartyPopup(kind, owner)
end

function Set_PrivateRegist(flag)
end

function ReqUnRegistPrivate()
end

function LuaCall_ExpeditionUserList()
end

function RefreshEmporiaJoinBtn(button, state)
end

function NPC_Shop(npc)
end

-- Couples and weddings: the demo has none.
function SetCoupleIcon(window, mapNo)
end

function WeddingFanfare()
end

function WeddingBalloon()
end

function SweetHeart_TotalMoney(money)
end

function SweetHeartVillageNPC_Talk(first, second)
end

function SweetHeartNPC_Talk(last)
end

-- The house's decoration buffs and visit options: the demo's house has no
-- decorations and no visitors.
function MyHome_DecoBuf_Particle(count)
end

function MyHome_Option_ChkBtn_OnOff(window, option, on)
end

function AddMyhomeEmoticon(number)
end

-- PvP rooms' main window, duels, kill counts, leagues and the battle
-- square's time count beyond what the demo's lobby and square show.
function OnCall_FRM_PVP_MAIN(window, kind)
end

function InitPvP_LobbyRoomFrame(window)
end

function OnClickPvP()
end

function CallPvPCountDown_2(seconds)
end

function CallPvPKillCount(kills)
end

function CallPvPMessage(text)
end

function OnSet_PvPSlotHP(slot, hp, value)
end

function OnUpdate_Team_TotalPoint(team, points)
end

function SetLoveBearTimer(kind, seconds, flag)
end

function SetReadyScaleEffect(ready)
end

function ClosePvP_ExileBox(owner)
end

function CancelDuelCountDown(window)
end

function EventScriptText(window, text, time, x, y, flag, value)
end

function Recv_PT_N_C_NFY_PVPLEAGUE_NOTICE_MSG(kind, text)
end

function Check_BSTimeCount(seconds)
end

-- Missions, defence stages and their timers beyond the demo's one mission
-- and its result: no stage count, no waves, no direction choice.
function CallMissionStart()
end

function CallMissionSelectMapUI(flag)
end

function OnCall_MissionEnterParty(window)
end

function OnCall_DungeonEnterParty(window, mapNo)
end

function CallMissionRankingRewardItem(text)
end

function MissionUpdateSense(value)
end

function MissionUpdateAbility(value)
end

function MissionUpdateTotalScore(value)
end

function MissionUpdateScoreAni()
end

function SetUITimer(timer, ms)
end

function SetDefenceEnterImg(mission)
end

function IsDefenceMode()
  return false
end

function LocalCheck_IsOpenDeffencMode8()
  return false
end

function GetDefenceStageNo()
  return 0
end

function Set_Defence_Timer(time)
end

function Add_Defence_Time(ms)
end

function Start_Defence_Wave(first, second)
end

function End_Defence_Stage()
end

function End_Defence_Mission()
end

function SetDefence7_DeadCount(seconds)
end

function SetDefenceBonusExp(text)
end

function SetDefenceResultExpText(text)
end

function DefenceMonsterZenEffect(on)
end

function SetCamerModeDefault()
end

function GuardianDetectRangeEffectName()
  return nil
end

function GuardianDetectRangeEffectSize()
  return 0
end

function UI_SetConstellationResultCountTimeSec(seconds)
end

function CallConstellationStartUI()
end

-- Grounds and dungeon events the demo has not: the super ground's floors,
-- the Ixtorvak dungeon, the lucky star, the running and community events.
function Call_SuperGroundFloor(ground, floor, flag)
end

function CallSuperGroundBossTimer(time)
end

function CloseSuperGroundBossTimer()
end

function CallSuperGroundFailedUI()
end

function OnIxtorvakDungeonEnter(text, mode)
end

function LuckyStarUI_Visible()
  return false
end

function LuckyStarUI_IsOpenPopup()
  return false
end

function LuckyStarUI_Animation()
end

function LuckyStarUI_Clear()
end

function Set_Running_Event_Timer()
end

function Stop_Running_Event_Timer()
end

function RunningEvent_ClearRecord()
end

function RunningEvent_NotifyTime(time, beginText, endText)
end

function RunningEvent_SetBeginTimeNfy(time)
end

function RunningEvent_SetFinishTimeNfy(time)
end

function RunningEvent_UR_SetMoveSlide(row, changed)
end

function RunningEvent_UR_MoveSlide()
end

function RunningEvent_UpdateRecord(row, rank, name, value, seconds, changed)
end

function CallSetEventList()
end

function CallCommunityEventMiniCard(event)
end

function Set_CommunityEvent_Wait_Timer(wait)
end

function ReduRiruDevozUZO()
end

function GetVisitFirstMap()
  return false
end
