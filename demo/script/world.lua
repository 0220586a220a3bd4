-- The scripts of the demo's map entry: the server moves the started
-- character to a map (its world id and the character's GUID), the selection
-- windows and stage give way to the map, and the map-entry notice places
-- the character on it.

-- The map the character is on and its name, nil before.
Demo_World = nil
Demo_WorldMap = nil

-- The map numbers of the demo's maps (xml/All_Npc.xml), which the world
-- map's arrow follows.
local Demo_MapNumbers = { w_demo_01 = 1 }

-- The seconds over which the background music fades in when it starts (or
-- its volume changes) and out when it stops.
function GetBgSoundFadeInTime()
  return 2.0
end

function GetBgSoundFadeOutTime()
  return 1.5
end

local Demo_SelectionWindows = {
  "FRM_CHAR_LIST", "FRM_BACK_IMAGE", "FRM_LOADING_IMG", "FRM_DEFAULT_REALM", "FRM_DEFAULT_CHANNEL",
  "FRM_SV_CH_SELECT_TITLE", "FRM_TRADE_CHANNEL_TIP", "FRM_SERVER_BG",
}

function Demo_MapMove(packet)
  local map = packet:PopString()
  local player = packet:PopGuid()
  -- The player is named while its pilot still stands where it was (on the
  -- selection stage, or on the map it leaves): the registry keeps the name
  -- when that pilot goes, and the arrival on the new map finds its player.
  -- Back from a channel move the name was kept through the reset, and no
  -- pilot of the player stands yet.
  local pilots = PilotMan()
  if not pilots:IsMyPlayer(player) or not pilots:FindPilot(player):IsNil() then
    pilots:SetPlayerPilotGuid(player)
  end
  for _, window in ipairs(Demo_SelectionWindows) do
    CloseUI(window)
  end
  -- The characters leave the stage before the player arrives on the map.
  if Demo_StageWorld ~= nil and not Demo_StageWorld:IsNil() then
    Demo_StageWorld:SetSelectStage(true):ResetSpawnSlot()
  end
  Demo_StageWorld = nil
  if Demo_WorldMap == "w_demo_bs" and map ~= Demo_WorldMap then Demo_LeaveBattleSquare(map) end
  local scenes = RenderMan(packet)
  -- A result screen still up on the map left is taken down with it, and
  -- gives back what it held.
  scenes:CleanUpScene("")
  -- The selection stage at the start, the map itself when the move comes
  -- back to it (the boss result's exit), the map left (the house's way in).
  for _, left in ipairs({"w_char_sel", map, Demo_WorldMap}) do
    if scenes:FindScene(left) ~= nil then scenes:RemoveScene(left) end
  end
  -- A removed scene stays listed until the container is brought up to
  -- date; until then the map's own name cannot be added again.
  scenes:InvalidateSceneContainer()
  Demo_World = ToWorld(scenes:AddScene(map))
  Demo_WorldMap = map
  -- A move to a map of small areas carries the map's grid behind the GUID;
  -- the world follows the player's area on it from the arrival on.
  Demo_World:InitSmallAreaInfo(packet)
  if Demo_MapNumbers[map] ~= nil then Demo_World:SetMapNo(Demo_MapNumbers[map]) end
  -- The ground the server puts the player on: the demo's grounds are its
  -- maps, without instances.
  SetNowGroundkey(0, Demo_MapNumbers[map] or 0, GUID("00000000-0000-0000-0000-000000000000"))
  return true
end

function Demo_MapLoaded(packet)
  if Demo_World ~= nil then
    Demo_World:Recv_PT_M_C_NFY_MAPLOADED(packet)
  end
  -- The player arrives standing; its keys act from there, and the attack
  -- key held strikes with the fighter's blow.
  local player = GetMyActor()
  if player ~= nil and not player:IsNil() then
    player:SetNormalAttackActionID("a_fighter_strike")
    player:ReserveTransitAction("a_idle", 0)
  end
  Demo_OpenFieldWindows()
  return true
end

-- The windows that stand on a map: the chat, laid out for the screen it
-- serves (a room or a lost session may have left it elsewhere), the
-- minimap, the hit-point and experience bars and the hidden character
-- window.
function Demo_OpenFieldWindows()
  Demo_OpenChat()
  CallChatWindow(1)
  Demo_OpenMiniMap()
  ActivateUI("FRM_HP_BAR", false, nil)
  ActivateUI("FRM_EXP_BAR", false, nil)
  Demo_OpenCharInfo()
end

-- The minimap is made for the map just entered, also when its window
-- stands open from the map before; a map without a picture of its own (the
-- battle square) or without a minimap (a house's inside) closes the window
-- rather than show the last map's.
function Demo_OpenMiniMap()
  local window = ActivateUI("MiniMap", false, nil)
  if window == nil or window:IsNil() then return end
  local pictured = Demo_World ~= nil and Demo_World:IsExistMiniMapData()
  if not pictured or not window:InitMiniMap("MiniMap_Whole", 0) then CloseUI("MiniMap") end
end

-- The colour of the stat values of the character window: plain white.
function GetStrColorInCharInfoUI(kind)
  return "{C=0xFFFFFFFF/}"
end

-- A level up, and a change of the level's values: the character window's
-- page, when shown, takes the new level.
function UpdateLevelUI(kind)
  local window = GetUIWnd("CharInfo")
  local actor = GetMyActor()
  if window:IsNil() or actor == nil or actor:IsNil() then return end
  local page = window:GetControl("FRM_CHAR_INFO")
  if not page:IsNil() and page:IsVisible() then SetCharInfoToUI(page, actor:GetPilotGuid()) end
  ODS("[Demo] the level is shown anew\n", false, 0)
end

-- The character window opens with its page filled for the player and
-- hidden, for the C key to show it; back on the map it is open already.
function Demo_OpenCharInfo()
  if IsVisible("CharInfo") then return end
  local window = ActivateUI("CharInfo", false, nil)
  if window == nil or window:IsNil() then return end
  local page = window:GetControl("FRM_CHAR_INFO")
  SetCharInfoToUI(page, GetMyActor():GetPilotGuid())
  page:Visible(false)
end

-- The minimap's window draws it every frame; the first time is told.
Demo_MiniMapDrawn = false

function Demo_DrawMiniMap(window)
  window:DrawMiniMap("MiniMap_Whole")
  if not Demo_MiniMapDrawn then
    Demo_MiniMapDrawn = true
    ODS("[Demo] the minimap is drawn\n", false, 0)
  end
end

-- The map server adds the units that come into view after the map entry
-- (60: the drop box of a kill, the monster standing again, the other
-- player): the map places them.
function Demo_AddUnits(packet)
  if Demo_World ~= nil then
    Demo_World:Recv_PT_M_C_ADD_UNIT(packet)
  end
  return true
end

-- A drop box's pick-up, run when the player comes within reach of the box
-- or presses the pick-up key (Space) near it: the player asks the map
-- server for the box (12368: the looter's GUID, then the box's). The
-- server's answer opens the box and puts its item into the inventory.
local Demo_PickUpRequest = 12368

function GroundItemBox_Pickup(box)
  local player = GetMyActor()
  if box == nil or box:IsNil() or player == nil or player:IsNil() then
    return false
  end
  local packet = NewPacket(Demo_PickUpRequest)
  packet:PushGuid(player:GetPilotGuid())
  packet:PushGuid(box:GetGuid())
  local sent = Net_Send(packet)
  DeletePacket(packet)
  return sent
end

-- An item came into the inventory, the kind of its bag given (3 for the
-- common items): the demo has no inventory window to mark it in yet, so
-- the debug output tells it.
function CallNewInvItem(kind)
  ODS("[Demo] a new item in the inventory " .. tostring(kind) .. "\n", false, 0)
end

-- The map entry asks for new quest notices: the demo shows them on 0
-- (newquest.lua) and keeps the entry's screen clear, as the other runs
-- picture it.
Demo_CheckNewQuestNfy = CheckNewQuestNfy
function CheckNewQuestNfy(kind)
end

-- The skill tree was rebuilt (after a change of the pet's level too): the
-- demo has no skill window to refresh.
function UI_SKILLWND_Refresh_All_New()
end

-- The local player's character stands on the new map: the demo's windows
-- need nothing more.
function UI_MapMoveComplete()
end

-- The map's frame runs in steps, each asked for here: the demo runs every
-- step of the world, of its actors and of their drawing, in the calling
-- thread, without the developers' keys.
local Demo_FrameSteps = {
  "UpdateWorld", "UpdateWorldUpdateScript", "UpdateWorldObject", "UpdatePhysX", "UpdateSelectiveRoot",
  "UpdateDynamicRoot", "UpdateCamera", "UpdateParticlePos", "UpdateProjectile", "UpdateAlphaProcess",
  "ShowTriggerTitleText", "UpdateActorFSM", "UpdateActorPhysX", "UpdateActorManager", "DrawNameText",
}
for _, step in ipairs(Demo_FrameSteps) do
  _G[step] = function() return true end
end

function UsePhysXThread()
  return false
end

function UpdateTemporaryInput()
  return false
end

-- The map's drawing switches, set by the world's focus filter and asked
-- by the drawers every frame.
local Demo_Draw = { BG = true, WorldText = true }

function DrawBG()
  return Demo_Draw.BG
end

function DrawWorldText()
  return Demo_Draw.WorldText
end

function SetDrawBG(flag)
  Demo_Draw.BG = flag
end

function SetDrawWorldText(flag)
  Demo_Draw.WorldText = flag
end

-- Damage numbers grow in, hold, then rise and shrink away (seconds, units
-- per second and scales of the number's model).
g_fDmgScaleTime_NUM = 0.1
g_fDmgScaleTime_CRITICAL = 0.15
g_fDmgNumScaleTime = 0.1
g_fDmgNumMoveTimeScale_NUM = 0.6
g_fDmgNumMoveTimeScale_CRITICAL = 0.8
g_fDmgNumMoveTime = 0.6

function GetDmgNumInitialScale()
  return 2.0
end

function GetDmgNumScale()
  return 1.0
end

function GetDmgNumHoldingTime()
  return 0.4
end

function GetDmgNumMoveSpeed()
  return 40.0
end

function GetDmgNumMoveTargetScale()
  return 0.6
end

-- The demo has no snow or blossom effect: the weather kinds stay empty.
function GetSnowParticleID()
  return ""
end

function GetSakuraParticleID()
  return ""
end

-- A help entry of xml/HelpSystem.XML whose condition came (the first
-- level-up, the bag's first opening): the demo has no help windows, so it
-- is told in the debug output.
function HelpSystem_OnActivateObject(system, object)
  ODS("[Demo] help entry " .. tostring(object:GetID()) .. " activates\n", false, 0)
end

-- The demo has no helper, rest experience bar or premium window; the
-- player's landing asks nothing of the scripts, and the player's death is
-- written to the debug output (its dialog is the client's).
function IsCanAutoAddHelper(map, player)
  return false
end

-- One basic skill set, shown as set 1 of the basic sets: the fighter's
-- strike three times, the first after half a second.
function InitBasicSkillSet()
  ClearBasicSkillSet()
  SetBasicSkillSet(31, 101000101, 0, 5, 3)
end

function SetRestXpMode(shown)
end

function PremiumReminAlram(seconds)
end

function PilotDieCloseUI()
  ODS("[Demo] the player has died\n", false, 0)
end

-- What closes every window or moves the player off the map would take the
-- death dialog, his one way to revive, with it: a dead player is told he
-- cannot, and true is returned.
local Demo_NotWhileDeadText = 10410

function Demo_RefusedWhileDead(what)
  local pilot = GetMyPilot()
  if pilot == nil or pilot:IsNil() or not pilot:GetUnit():IsDead() then return false end
  AddWarnDataTT(Demo_NotWhileDeadText, false)
  ODS("[Demo] " .. what .. " is refused: the player is dead\n", false, 0)
  return true
end

-- The death dialog's button: the revival for money, which the meadow's
-- ground allows.
function Demo_ReviveForMoney()
  if SendSpendMoneyAction(1, false) then
    ODS("[Demo] the player asks to revive\n", false, 0)
  else
    ODS("[Demo] the player cannot revive here\n", false, 0)
  end
end

-- The demo's low-health warning has no picture to fade.
function SetLowHPWarnAlpha(window, from, to)
end

function Actor_OnMeetFloor(actor, action, onFloor)
end

-- A gauge that loses value flashes red: the colour is added to its bar and
-- frame, so the red bar stays red and its dark frame reddens.
function GetHpGaugeBlinkColorR()
  return 0.5
end

function GetHpGaugeBlinkColorG()
  return 0
end

function GetHpGaugeBlinkColorB()
  return 0
end

function GetHpGaugeBlinkColorA()
  return 0
end
