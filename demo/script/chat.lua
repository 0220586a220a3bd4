-- The demo's chat: the chat windows open with the map, every chat mode's
-- lines go to the output lists, and the chat bar's edit sends its line on
-- Enter through the chat manager.

-- The modes the output lists show: said, party, whisper, friend, guild,
-- shouted, whispered by GUID, system, warning and trade lines.
local Demo_ChatModes = {2, 3, 4, 5, 6, 8, 10, 11, 12, 39}
local Demo_ChatFilter = 1

-- Set once the filters and notice colours are given.
Demo_ChatReady = false

function Demo_OpenChat()
  local chat = GetChatMgrClient()
  if not Demo_ChatReady then
    chat:ChatFilter_ModeClear()
    for _, mode in ipairs(Demo_ChatModes) do
      chat:ChatFilter_ModeAdd(Demo_ChatFilter, mode, "LST_ALL")
    end
    Demo_ChatReady = true
  end
  ActivateUI("SysChatOut", false, nil)
  ActivateUI("ChatOut", false, nil)
  ActivateUI("ChatBar", false, nil)
  -- What the outputs hold as they open; after a new log-in, nothing.
  local held = {}
  for _, id in ipairs({"ChatOut", "SysChatOut"}) do
    local window = GetUIWnd(id)
    held[#held + 1] = window:IsNil() and 0 or window:GetControl("LST_ALL"):GetListItemCount()
  end
  ODS("[Demo] the chat outputs open holding " .. tostring(held[1]) .. " and " .. tostring(held[2]) .. " lines\n",
      false, 0)
end

-- Enter in the chat bar: a typed line goes out and the keys go back to the
-- map; on an empty line the keys go back alone. (The Enter that opened the
-- bar ends its press on the map: its release is not the bar's.)
function Demo_ChatEnter(edit)
  local text = edit:GetEditText()
  if text:Length() == 0 then
    ClearEditFocus()
    ODS("[Demo] the chat bar gives the keys back\n", false, 0)
    return
  end
  ODS("[Demo] the chat bar sends a line of " .. tostring(text:Length()) .. " characters\n", false, 0)
  GetChatMgrClient():SendChatW(text, true)
  edit:SetEditText("")
  ClearEditFocus()
end

-- The demo's chat bar never hides by itself.
function OnDelTimer_HideChatBar()
end

-- The chat's place and size for each screen it serves (the field, a
-- content screen, the cash shop, the house) in the 1024 x 768 layout: the
-- bar's corner, its width and the chat output's height. The demo's chat
-- keeps its layouts' place on every screen: the bar 8 from the left edge
-- and on the bottom one, as wide as the outputs above it. A screen of
-- another height moves it by the difference.
local Demo_ChatPresets = {{8, 729, 400, 180}, {8, 729, 400, 180}, {8, 729, 400, 180}, {8, 729, 400, 180}}

-- Lays the chat bar and outputs out by the preset of the chat's screen,
-- moving them there with move 1.
function ChatSetPreset(move)
  local preset = Demo_ChatPresets[GetChatStation() + 1]
  if preset == nil then return end
  local shift = GetScreenSize():GetY() - 768
  LayoutChatWindows(preset[1], preset[2] + shift, preset[3], preset[4], move == 1)
end

-- The chat output, the system output and the chat bar; nil unless all
-- three stand.
function Demo_ChatWindows()
  local chat = GetUIWnd("ChatOut")
  local system = GetUIWnd("SysChatOut")
  local bar = GetUIWnd("ChatBar")
  if chat:IsNil() or system:IsNil() or bar:IsNil() then return nil end
  return chat, system, bar
end

-- A preset places and sizes both outputs for a chat of its own, which is
-- not the demo's: the outputs go back over the bar as their layouts have
-- them, the chat output 190 rows above it and the system output, 120 high
-- with its list in its top 110, on top of that (where a content screen's
-- or the shop's layout has hidden it, it stays hidden).
function Demo_PlaceChat()
  local chat, system, bar = Demo_ChatWindows()
  if chat == nil then return end
  local at = bar:GetLocation()
  chat:SetSize(Point2(400, 180))
  chat:SetLocation(Point2(at:GetX(), at:GetY() - 190))
  system:SetSize(Point2(400, 120))
  system:SetLocation(Point2(at:GetX(), at:GetY() - 310))
end

-- The field's preset: the system output is set on the chat output after.
function ChangeChatOutSize(size)
  Demo_PlaceChat()
end
