-- The battle square of the demo. B asks the server for the channels
-- (17628); the answer opens the join window (xml/UI/BattleSquare.xml),
-- whose join button asks for the channel of its row and closes it. The
-- join moves the player onto the square's own map (xml/World/w_demo_bs.xml),
-- where the team lists open; the running game's timer opens the battle
-- display, the points update flies its numbers into it, and the game's end
-- shows the result with its reward, which Close or Escape takes away.
-- Leaving the map closes the display.

-- The square's map is a battle-square ground.
function DemoBS_Init(world)
  world:SetAttr(0x2000)
  ODS("[Demo] the battle square's ground is entered\n", false, 0)
  return true
end

-- The demo's square draws no minimap of its own.
function OnCallBattleSquareMiniMap()
  ODS("[Demo] the battle square's map entry is read\n", false, 0)
end

-- The demo's square has no notices to rotate.
function InitBSNotice()
end

-- The teams wear their own equipment.
function GetTeamItemNo(team, position)
  return 0
end

-- The team lists tell both teams' rows (rank, name, points, medals) when
-- they change.
Demo_TeamListsShown = nil

function Demo_TellTeamLists(window)
  local columns = {"SFRM_RANK", "SFRM_NAME", "SFRM_POINT", "SFRM_MEDAL"}
  local shown = "red " .. Demo_ListText(window:GetControl("LST_RED"), columns) .. "; blue " ..
                Demo_ListText(window:GetControl("LST_BLUE"), columns)
  if shown == Demo_TeamListsShown then return end
  Demo_TeamListsShown = shown
  ODS("[Demo] the team lists show " .. shown .. "\n", false, 0)
end

local Demo_SquareWindows = {
  "FRM_BS_TEAM_RED_POINT", "FRM_BS_TEAM_BLUE_POINT", "FRM_BS_TEAM_RED_MEDAL", "FRM_BS_TEAM_BLUE_MEDAL",
  "FRM_BS_MY_POINT", "FRM_BS_CENTER_NOTICE", "FRM_BS_WIN_TEAM_ITEM", "FRM_BS_MY_ITEM", "FRM_BS_PRESENT_LIST",
  "FRM_BS_PLAYER_LIST",
}

-- The move off the square's map takes its display along; the result stays.
function Demo_LeaveBattleSquare(map)
  for _, id in ipairs(Demo_SquareWindows) do
    CloseUI(id)
  end
  ODS("[Demo] the battle square is left for " .. map .. "\n", false, 0)
end

function Demo_AskBattleSquare()
  CallChannelUI()
  ODS("[Demo] the battle square's channels are asked for\n", false, 0)
end

-- The button holds its row's ground, the demo's one channel. The join
-- moves the player onto the square's map: a dead player is refused and the
-- window stays.
function Demo_JoinBattleSquare(button)
  if Demo_RefusedWhileDead("the battle square") then return end
  local channel = button:GetCustomDataAsInt()
  JoinBattleSquareChannel(channel)
  CloseUI("FRM_BATTLE_SQUARE_JOIN")
  ODS("[Demo] the battle square's channel " .. tostring(channel) .. " is asked to join\n", false, 0)
end

local Demo_BattleDisplay = { "FRM_BS_TEAM_RED_POINT", "FRM_BS_TEAM_BLUE_POINT", "FRM_BS_MY_POINT" }

-- A running battle opens the display, every panel at 0 points.
function CallBattleSquareTimer(seconds, running)
  if not running then return end
  for _, id in ipairs(Demo_BattleDisplay) do
    local window = ActivateUI(id, false, nil)
    if window ~= nil and not window:IsNil() then window:GetControl("FRM_POINT"):SetStaticText("0") end
  end
  ODS("[Demo] the battle display opens: " .. tostring(seconds) .. " s to play\n", false, 0)
end

-- A flown number writes the points it carries into its panel.
function Demo_BSPointsArrive(number, target)
  local points = tostring(number:GetCustomDataAsInt())
  number:Close()
  local window = GetUIWnd(target)
  if window == nil or window:IsNil() then return end
  window:GetControl("FRM_POINT"):SetStaticText(points)
  ODS("[Demo] " .. target .. " shows " .. points .. " points\n", false, 0)
end

-- A team's medal window holds the team's medals.
function Demo_BSShowMedals(window)
  window:SetStaticText(tostring(window:GetCustomDataAsInt()))
end

function ClearBSReward()
  CloseUI("FRM_BS_RESULT_ITEM")
end

-- The result's Close, or Escape on it or on its rewards, takes both away.
function Demo_CloseBattleSquareResult()
  CloseUI("FRM_BS_RESULT")
  CloseUI("FRM_BS_RESULT_ITEM")
  ODS("[Demo] the battle square's result closes\n", false, 0)
end

function AddBSRewardItem(index, itemNo, count, total)
  Call_BSReward(index, itemNo, count, total)
  ODS("[Demo] the battle square's reward " .. tostring(index) .. " of " .. tostring(total) .. ": item " ..
      tostring(itemNo) .. " x" .. tostring(count) .. "\n", false, 0)
end

function Call_BSGameEnd(won, draw, kills, deaths, points)
  CloseUI("FRM_BS_TEAM_RED_MEDAL")
  CloseUI("FRM_BS_TEAM_BLUE_MEDAL")
  local window = ActivateUI("FRM_BS_RESULT", false, nil)
  if window == nil or window:IsNil() then return end
  local outcome = "FRM_LOST"
  if draw then
    outcome = "FRM_DRAW"
  elseif won then
    outcome = "FRM_WON"
  end
  window:GetControl(outcome):Visible(true)
  window:GetControl("FRM_POINT"):SetStaticText(tostring(points))
  ODS("[Demo] the battle square's result: " .. outcome .. ", " .. tostring(kills) .. " kills, " .. tostring(deaths) ..
      " deaths, " .. tostring(points) .. " points\n", false, 0)
end
