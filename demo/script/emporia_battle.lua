-- The demo's emporia battle over the Reed Keep (xml/UI/EmporiaBattle.xml).
-- F1 asks to join it with the guild's record (30812), a first F1 asking
-- for the guild's information when it has not come yet; the server prepares
-- the battle, counts it down and starts it; the display shows both guilds
-- and their attack points, which the player's kill moves; Tab shows both
-- sides' board with the battle areas under it; on the battle's ground
-- (attribute 35, from the start) a fallen player counts down to his
-- rebirth, and once reborn rises in the least occupied battle area; the end shows
-- the result, and after it the player leaves the ground.

local Demo_EmbattleShown = nil
-- The join is asked from the keep's gate, a town: the meadow's field bit
-- (ground attribute 1) is off until the battle is left.
local Demo_EmbattleWorld = nil
local Demo_EmbattleGround = 0
-- The emporia battle's ground, where a death counts down to a rebirth.
local Demo_EmbattleBattleGround = 35

local function Demo_RestoreGround()
  if Demo_EmbattleWorld ~= nil then Demo_EmbattleWorld:SetAttr(Demo_EmbattleGround) end
  Demo_EmbattleWorld = nil
end

-- The guild's record comes with its information: without it, the press
-- asks for it (script/community.lua) and the next one joins. The ground is
-- the keep's gate from the press on. A dead player is refused before the
-- ground changes: off the field his revival for money would fail, and the
-- battle's end closes every window.
local function Demo_ReadyToJoin(world)
  if Demo_RefusedWhileDead("the Reed Keep's battle") then return false end
  if not HaveGuild() then
    Demo_AskForTheGuild()
    ODS("[Demo] the guild's emporia record is asked for\n", false, 0)
    return false
  end
  if Demo_EmbattleWorld == nil then
    Demo_EmbattleWorld = world
    Demo_EmbattleGround = world:GetAttr()
    if Demo_EmbattleGround % 2 == 1 then world:SetAttr(Demo_EmbattleGround - 1) end
  end
  return true
end

-- 3 asks for the keep's protect-the-dragon battle: the join request of the
-- Reed Keep (30812) with join value 1, which the demo's server takes for
-- the dragon variant.
local Demo_JoinEmporia = 30812
local Demo_ReedKeep = "0E3A7C21-1F60-4D5B-139A-2E8CF7D6B401"
local Demo_DragonJoinValue = 1

function Demo01_DragonBattle(world, pressed)
  if not pressed or not Demo_ReadyToJoin(world) then return true end
  local packet = NewPacket(Demo_JoinEmporia)
  packet:PushGuid(GUID(Demo_ReedKeep))
  packet:PushByte(Demo_DragonJoinValue)
  Net_Send(packet)
  DeletePacket(packet)
  ODS("[Demo] the Reed Keep's dragon battle is asked to join\n", false, 0)
  return true
end

function Demo01_EmporiaBattle(world, pressed)
  if not pressed or not Demo_ReadyToJoin(world) then return true end
  if Req_JoinEmporia() then
    ODS("[Demo] the Reed Keep's battle is asked to join\n", false, 0)
  else
    Demo_RestoreGround()
    ODS("[Demo] the Reed Keep's battle cannot be joined: key " .. tostring(GetMyEmporiaKey()) .. "\n", false, 0)
  end
  return true
end

local function Demo_Text(window, id)
  return window:GetControl(id):GetStaticText():GetStr()
end

function Demo_EmporiaBattleStarts()
  if Demo_EmbattleWorld ~= nil then Demo_EmbattleWorld:SetAttr(Demo_EmbattleBattleGround) end
  ODS("[Demo] the emporia battle starts\n", false, 0)
end

function EMRebirthCall(seconds, kind)
  local window = ActivateUI("FRM_EMBATTLE_REBIRTHTIME", false, nil)
  if window == nil or window:IsNil() then return end
  window:SetStaticText(tostring(seconds) .. " s")
  ODS("[Demo] the rebirth counts down from " .. tostring(seconds) .. " s (kind " .. tostring(kind) .. ")\n", false, 0)
end

-- The rise's request packet is the server's to define; the demo's server
-- places the reborn player itself.
function Net_Req_PT_C_M_REQ_SELECT_BATTLE_AREA(area)
  CloseUI("FRM_SELECT_LOCATION")
  Demo_RebirthAreasShown = nil
  ODS("[Demo] the player rises in area " .. tostring(area) .. "\n", false, 0)
end

-- Tells the log the guilds and their attack rates when they change.
function Demo_TellEmporiaBattle(window)
  local shown = Demo_Text(window, "FRM_GUILD_NAME_ATTACK") .. " " .. Demo_Text(window, "FRM_CORE_ATK_RATE_1") ..
                " against " .. Demo_Text(window, "FRM_GUILD_NAME_DEFENCE") .. " " ..
                Demo_Text(window, "FRM_CORE_ATK_RATE_2")
  if shown == Demo_EmbattleShown then return end
  Demo_EmbattleShown = shown
  ODS("[Demo] the emporia battle shows " .. shown .. "\n", false, 0)
end

-- The dragon variant's display tells its progress, the dragon's panel and
-- the fighters of each side when they change.
Demo_DragonShown = nil

function Demo_TellDragonBattle(window)
  local dragon = window:GetControl("FRM_BIG_DRAGON")
  local shown = Demo_Text(window, "FRM_GUILD_NAME_DEFENCE") .. " " .. Demo_Text(window, "BAR_HP") .. "; " ..
                Demo_Text(dragon, "BAR_HP") .. ", red " .. Demo_Text(dragon, "FRM_POINT_RED") .. " blue " ..
                Demo_Text(dragon, "FRM_POINT_BLUE")
  if shown == Demo_DragonShown then return end
  Demo_DragonShown = shown
  ODS("[Demo] the dragon battle shows " .. shown .. "\n", false, 0)
end

-- Tab's board tells both sides as it closes with Tab's release: title,
-- guild, head count and the rows (name, kills, deaths, points).
function Demo_TellTabBoard(board)
  local function side(suffix, title)
    return Demo_Text(board, title) .. " " .. Demo_Text(board, "FRM_TEAM_NAME_" .. suffix) .. " " ..
           Demo_Text(board, "FRM_TEAM_JOIN_" .. suffix) .. ": " ..
           Demo_ListText(board:GetControl("LST_TEAM_USER_" .. suffix), {"FRM_NAME", "FRM_KILL", "FRM_DEATH", "FRM_POINT"})
  end
  ODS("[Demo] the Tab board shows " .. side("ATK", "FRM_TEAM_TEXT1") .. "; " .. side("DEF", "FRM_TEAM_TEXT2") .. "\n",
      false, 0)
end

-- The area panel under Tab's board tells each area's occupation when it
-- changes and closes when the board has.
Demo_BattleAreasShown = nil
Demo_RebirthAreasShown = nil
-- When the areas' window opened: three seconds later the client chooses
-- the least occupied area.
local Demo_RebirthShownAt = nil
local Demo_RebirthChoiceSeconds = 3

local function Demo_AreasText(panel)
  local areas = {}
  for i = 1, 2 do
    local item = panel:GetControl("FRM_ITEM" .. i)
    areas[#areas + 1] = Demo_Text(item, "BTN_JOIN") .. " " .. Demo_Text(item, "FRM_ATK") .. " against " ..
                        Demo_Text(item, "FRM_DEF")
  end
  return table.concat(areas, ", ")
end

function Demo_TellBattleAreas(panel)
  local shown = Demo_AreasText(panel)
  if shown ~= Demo_BattleAreasShown then
    Demo_BattleAreasShown = shown
    ODS("[Demo] the battle areas show " .. shown .. "\n", false, 0)
  end
  if not IsVisible("FRM_EMBATTLE_TABSTATE") then panel:Close() end
end

-- The areas a reborn player may rise in, told when they change.
function Demo_TellRebirthAreas(panel)
  local shown = Demo_AreasText(panel)
  if shown ~= Demo_RebirthAreasShown then
    if Demo_RebirthAreasShown == nil then Demo_RebirthShownAt = GetAccumTime() end
    Demo_RebirthAreasShown = shown
    ODS("[Demo] the reborn player may rise in " .. shown .. "\n", false, 0)
  end
  if Demo_RebirthShownAt ~= nil and GetAccumTime() - Demo_RebirthShownAt >= Demo_RebirthChoiceSeconds then
    Demo_RebirthShownAt = nil
    RandomMoveBattleArea()
  end
end

function Ending_Emporia_OnEnter()
  Demo_EmbattleShown = nil
  local result = GetUIWnd("FRM_EMBATTLE_RESULT")
  local mine = GetUIWnd("FRM_EMBATTLE_MY_RESULT")
  -- The dragon variant ends under its own banner.
  local bannerId = "FRM_EMBATTLE_COREDESTROY"
  if IsVisible("FRM_EMBATTLE_PROTECTDRAGON") then bannerId = "FRM_EMBATTLE_PROTECTDRAGON" end
  local banner = GetUIWnd(bannerId)
  if result:IsNil() or mine:IsNil() or banner:IsNil() then return end
  local outcome = "lost"
  if banner:GetCustomDataAsInt() == 1 then outcome = "won" end
  ODS("[Demo] the emporia battle's result: " .. Demo_Text(result, "FRM_ATTACK_TITLE") .. " " ..
      Demo_Text(result, "FRM_ATTACK_NAME") .. ", " .. Demo_Text(result, "FRM_DEFENCE_TITLE") .. " " ..
      Demo_Text(result, "FRM_DEFENCE_NAME") .. "; " .. Demo_Text(mine, "FRM_NAME") .. " " ..
      Demo_Text(mine, "FRM_POINT01") .. " kills, " .. Demo_Text(mine, "FRM_POINT02") .. " deaths, " ..
      Demo_Text(mine, "FRM_POINT03") .. " points; " .. outcome .. "\n", false, 0)
end

function Ending_Emporia_OnUpdate()
end

function Ending_Emporia_OnCleanUp()
  CloseUI("FRM_EMBATTLE_REBIRTHTIME")
  CloseUI("FRM_SELECT_LOCATION")
  CloseUI("FRM_EMBATTLE_RESULT")
  CloseUI("FRM_EMBATTLE_MY_RESULT")
  CloseUI("FRM_EMBATTLE_COREDESTROY")
  CloseUI("FRM_EMBATTLE_PROTECTDRAGON")
  Demo_RestoreGround()
  ODS("[Demo] the emporia battle is left\n", false, 0)
end
