-- The demo's mailbox: L opens the post window at the meadow's mailbox and
-- asks the server for the newest letters (16006: key 0, the first load's
-- count -8), whose list the mail manager shows in the window's rows; a row
-- opens its letter, whose button takes the money it carries. The window's
-- foot shows the player's money, and tells each change of it.

-- The mailbox the server keeps the player's letters at.
local Demo_PostBox = "5A11B0C5-0D3E-4F21-8C47-2E6B9D0A1F01"
local Demo_MailListRequest = 16006
local Demo_FirstLoad = -8

function Demo_OpenMailbox()
  CallPostUI(GUID(Demo_PostBox))
  local packet = NewPacket(Demo_MailListRequest)
  packet:PushInt64(INT64())
  packet:PushChar(Demo_FirstLoad)
  Net_Send(packet)
  DeletePacket(packet)
end

function Demo_CloseMailbox()
  CloseUI("SFRM_LETTER")
  CloseUI("SFRM_POST")
  ClosePostUI()
  ODS("[Demo] the post window closes\n", false, 0)
end

-- A row with a letter opens it; an empty row does nothing.
function Demo_OpenLetter(row)
  local title = row:GetControl("SFRM_TITLE"):GetStaticText()
  if title:Length() == 0 then return end
  OpenMail(row)
  ODS("[Demo] the letter \"" .. title:GetStr() .. "\" is opened\n", false, 0)
end

-- A letter opens on its text's first page.
function Demo_LetterShown(letter)
  letter:GetControl("SFRM_SDW"):SetTextPos(Point2(0, 0))
  ODS("[Demo] the letter window opens\n", false, 0)
end

-- The letter's text pages by the box's height less a line (the last line
-- of a page begins the next), from its first line to the page that shows
-- its end.
local Demo_LetterBoxHeight = 100
local Demo_LetterLine = 16

function Demo_PageLetter(letter, step)
  local text = letter:GetControl("SFRM_SDW")
  local stride = Demo_LetterBoxHeight - Demo_LetterLine
  local last = math.max(0, text:GetTextSize():GetY() - Demo_LetterBoxHeight)
  local top = -text:GetTextPos():GetY() + step * stride
  top = math.max(0, math.min(top, math.ceil(last / stride) * stride))
  text:SetTextPos(Point2(0, -top))
  ODS("[Demo] the letter shows its text from row " .. top .. " of " .. text:GetTextSize():GetY() .. "\n", false, 0)
end

function Demo_TakeLetterMoney(letter)
  GetAnnex(letter)
  ODS("[Demo] the letter's money is asked for\n", false, 0)
end

-- Gold, silver and copper of the player's money in the window's three
-- coin texts; a change is told, each window's on its own.
local Demo_MoneyParts = {"FRM_MY_GOLD", "FRM_MY_SILVER", "FRM_MY_COPPER"}
Demo_MoneyShown = {}

function Demo_TellMoney(window, what)
  local parts = {}
  for part, name in ipairs(Demo_MoneyParts) do
    local coin = window:GetControl(name)
    coin:DrawMoney(part)
    parts[part] = coin:GetStaticText():GetStr()
  end
  local shown = parts[1] .. " gold " .. parts[2] .. " silver " .. parts[3] .. " copper"
  if shown ~= Demo_MoneyShown[what] then
    Demo_MoneyShown[what] = shown
    ODS("[Demo] " .. what .. " shows " .. shown .. "\n", false, 0)
  end
end

function Demo_ShowMailMoney(window)
  Demo_TellMoney(window, "the post window")
end
