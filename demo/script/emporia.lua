-- The demo's emporia window (xml/UI/EmporiaBoard.xml). F8 opens it, or
-- closes it when open, and asks
-- the server for the board of the tables' first emporia (30801); the
-- board's status (30802) fills its information lines and the reward icons
-- with the emporia's items. The window's tick tells the log what it shows
-- once the status has come.

local Demo_EmporiaShown = nil

function Demo01_EmporiaBoard(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_GUILDWAR") then
    CloseUI("FRM_GUILDWAR")
    ODS("[Demo] the emporia window closes\n", false, 0)
    return true
  end
  local window = ActivateUI("FRM_GUILDWAR", false, nil)
  if window == nil or window:IsNil() then return true end
  Demo_EmporiaShown = nil
  Call_EmporiaStatusBoard(window)
  ODS("[Demo] the emporia's board is asked for\n", false, 0)
  return true
end

local function Demo_EmporiaLine(window, id)
  return window:GetControl(id):GetStaticText():GetStr()
end

function Demo_TellEmporiaBoard(window)
  local applicants = Demo_EmporiaLine(window, "FRM_INFO_2")
  if applicants == "" then return end
  local rewards = window:GetControl("FRM_EMPORIA_HELP"):GetControl("FRM_HELP_CONTENTS_4")
  local shown = Demo_EmporiaLine(window, "FRM_INFO_1") .. " | " .. applicants .. " | " ..
                Demo_EmporiaLine(window, "FRM_INFO_3") .. " | rewards " ..
                tostring(rewards:GetControl("ICN_REWARD0"):GetCustomDataAsInt()) .. " and " ..
                tostring(rewards:GetControl("ICN_EM_REWARD0"):GetCustomDataAsInt())
  if shown == Demo_EmporiaShown then return end
  Demo_EmporiaShown = shown
  ODS("[Demo] the emporia window shows " .. shown .. "\n", false, 0)
end
