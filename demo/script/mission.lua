-- The demo's defence mission (xml/UI/Mission.xml): G asks the server for
-- the mission's information (13434), whose answer (13435) the mission
-- manager reads, filling and opening its entry window: a defence mission's
-- card under the text of the defence mode it offers (tables/mission.txt),
-- with the card's picture and the defence's entry levels from the two
-- scripts below, and the mission's boss picture (the meadow being a field,
-- the window stays open wherever the player walks). Enter asks to enter
-- (13436: the mission, level 1). The defence runs on the meadow itself:
-- its start (13470) makes it a strategy-defence map, so the mission
-- manager finds its install points "Guardian_00" to "Guardian_99" and
-- the team is 1 (red), and opens the centre window with the team's points.
-- Walking into an install point opens the guardian window there; Install
-- asks in the yes/no box, whose "yes" sends the install (13497) for the
-- point the player stands at. The centre window shows the guardian's panel
-- once the server's guardian list has it.

local Demo_MissionInfoAsk = 13434
local Demo_MissionEnter = 13436
local Demo_MissionLevel = 1
local Demo_LevelRangeText = 8007
local Demo_StrategyDefence = 8
local Demo_GuardianKey = 30802
local Demo_GuardianName = 901406
local Demo_InstallCost = 30
local Demo_InstallText = 401121
local Demo_InstallBox = 63
Demo_DefenceRunning = false
Demo_ShownPoints = nil
Demo_GuardianShown = false
Demo_ShownEntry = nil

function Demo01_Mission(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_CREATE_SCENARIO_ITEM") then
    CloseUI("FRM_CREATE_SCENARIO_ITEM")
    return true
  end
  local packet = NewPacket(Demo_MissionInfoAsk)
  Net_Send(packet)
  DeletePacket(packet)
  ODS("[Demo] the mission information is asked for\n", false, 0)
  return true
end

function Demo_MissionInfo(packet)
  local kind = Recv_PT_M_C_ANS_MISSION_INFO(packet)
  ODS("[Demo] the mission information of mission " .. GetMissionNo() .. " of kind " .. kind .. " arrives\n", false, 0)
  return true
end

-- The defence card's picture of the mode's mission level.
function SetDefenceModeEnterImg(card, level)
  if card == nil or card:IsNil() then return end
  card:GetControl("IMG_BG"):ChangeImage("../Data/6_UI/mission/msDfsMode" .. level .. ".tga", false)
end

-- The defence card tells the levels that may enter the defence.
function SetDefanceInfoText(card, level)
  if card == nil or card:IsNil() then return end
  local levels = string.format(GetTT(Demo_LevelRangeText):GetStr(), GetDefence7MinLevel(), GetDefence7MaxLevel())
  card:GetControl("FRM_LEVEL"):SetStaticText(levels)
end

-- What the filled entry window shows, told once each time it changes.
function Demo_MissionWindowTick(window)
  local defence = window:GetControl("FRM_CREATE_FIELD_DEFENCE")
  local card = defence:GetControl("FRM_CARD0")
  local boss = window:GetControl("FRM_CREATE_FIELD_SCENARIO"):GetControl("SFRM_BOSS_BG"):GetControl("IMG_BOSS")
  local shown = "the boss " .. (boss:IsVisible() and boss:GetDefaultImgName():GetStr() or "hidden")
  if defence:IsVisible() then
    shown = shown .. ", the defence card " .. defence:GetControl("FRM_TITLE"):GetControl("FRM_TEXT"):GetStaticText():GetStr() ..
            " (" .. (card:GetControl("IMG_BG"):IsGrayScale() and "gray" or "open") .. ", " ..
            card:GetControl("FRM_LEVEL"):GetStaticText():GetStr() .. ")"
  end
  if window:GetControl("FRM_CREATE_FIELD_SCENARIO"):GetControl("FRM_CARD0"):IsVisible() then
    shown = shown .. ", the level cards"
  end
  if window:GetControl("FRM_CREATE_FIELD"):IsVisible() then shown = shown .. ", the card field" end
  if shown == Demo_ShownEntry then return end
  Demo_ShownEntry = shown
  ODS("[Demo] the mission window shows " .. shown .. "\n", false, 0)
end

function Demo_MissionWindowClosed()
  Demo_ShownEntry = nil
  ODS("[Demo] the mission window closes\n", false, 0)
end

function Demo_EnterMission()
  local packet = NewPacket(Demo_MissionEnter)
  packet:PushInt(GetMissionNo())
  packet:PushInt(Demo_MissionLevel)
  Net_Send(packet)
  DeletePacket(packet)
  CloseUI("FRM_CREATE_SCENARIO_ITEM")
  ODS("[Demo] the mission entry leaves\n", false, 0)
end

function Start_Defence_Mission(mission, level, stage, d, e, f, g)
  if Demo_World == nil or Demo_World:IsNil() then return end
  Demo_World:SetDifficultyLevel(Demo_StrategyDefence)
  MissionMgrInit()
  Demo_DefenceRunning = true
  local centre = ActivateUI("FRM_DEFENCE_F7_CENTER_INFO", false, nil)
  if centre ~= nil and not centre:IsNil() then centre:GetControl("FRM_GUARDIAN_00"):Visible(false) end
  ActivateUI("FRM_POINT_COPY_MACHINE", false, nil)
  ODS("[Demo] the defence of mission " .. mission .. " starts at stage " .. stage .. "\n", false, 0)
end

function SetDefencePoint(window, points)
  if window:IsNil() then return end
  window:SetStaticText(tostring(points))
end

-- The centre window tells the red team's points when they change and the
-- guardian's panel when it first shows.
function Demo_DefenceTick(window)
  local points = window:GetControl("FRM_POINT_RED"):GetStaticText():GetStr()
  if points ~= Demo_ShownPoints and points ~= "" then
    Demo_ShownPoints = points
    ODS("[Demo] the defence window shows " .. points .. " points\n", false, 0)
  end
  if not Demo_GuardianShown and IsGuardianInstallStr("Guardian_00") then
    Demo_GuardianShown = true
    local panel = window:GetControl("FRM_GUARDIAN_00")
    panel:Visible(true)
    ODS("[Demo] the guardian panel shows " .. panel:GetStaticText():GetStr() .. "\n", false, 0)
  end
end

function Demo_Guardian_OnEnter(trigger, actor)
  if not Demo_DefenceRunning or actor == nil or actor:IsNil() or not actor:IsMyActor() then return true end
  local point = trigger:GetID()
  SetGuardianInstallLoc(point)
  OnEnterGuardianInstallTrigger(point, trigger:GetTranslate())
  ActivateUI("SFRM_INSTALL_GUARDIAN", false, nil)
  ODS("[Demo] the guardian window opens at " .. point .. "\n", false, 0)
  return true
end

-- Standing in an install point changes nothing more.
function Demo_Guardian_OnUpdate(trigger, actor)
  return true
end

function Demo_Guardian_OnLeave(trigger, actor)
  if not Demo_DefenceRunning or actor == nil or actor:IsNil() or not actor:IsMyActor() then return true end
  OnLeaveGuardianInstallTrigger()
  return true
end

-- The guardian window shows the team's points from the centre window.
function Demo_GuardianWindowTick(window)
  window:GetControl("FRM_POINT"):SetStaticText(Demo_ShownPoints or "")
end

function Demo_AskInstallGuardian()
  local text = GetTT(Demo_InstallText):GetStr()
  -- A text's "%" would read as a capture in the replacement.
  local name = string.gsub(GetTT(Demo_GuardianName):GetStr(), "%%", "%%%%")
  text = string.gsub(text, "#NAME#", name)
  text = string.gsub(text, "#POINT#", tostring(Demo_InstallCost))
  CallYesNoMsgBox(WideString(text), GUID("00000000-0000-0000-0000-000000000000"), Demo_InstallBox,
                  Demo_GuardianKey, false)
  ODS("[Demo] the install is asked: " .. text .. "\n", false, 0)
end
