-- The demo's character cards (xml/UI/OtherCharInfo.xml): F10 opens the
-- window of Mirelle, the walker of the map, on its card page and asks the
-- server for her card (16971); its answer (16973) fills the page. F10
-- again closes it. The window's tick tells the log what the card shows.

local Demo_CharCardOwner = "Mirelle"
local Demo_CharCardWindow = "SFRM_OTHER_CharInfo"
local Demo_CharCardShown = nil

function Demo01_CharCard(world, pressed)
  if not pressed then return true end
  if IsVisible(Demo_CharCardWindow) then
    CloseUI(Demo_CharCardWindow)
    ODS("[Demo] the card closes\n", false, 0)
    return true
  end
  local pilot = PilotMan():FindPilotByName(WideString(Demo_CharCardOwner), true)
  if pilot:IsNil() then
    ODS("[Demo] " .. Demo_CharCardOwner .. " is not on the map\n", false, 0)
    return true
  end
  local window = ActivateUI(Demo_CharCardWindow, false, nil)
  if window:IsNil() then return true end
  -- Nothing is known of her card before the answer.
  window:GetControl("FRM_CHAR_CARD"):GetControl("FRM_NOCARD"):Visible(false)
  Demo_CharCardShown = nil
  CallCharacterCardUI(pilot:GetGuid())
  ODS("[Demo] the player asks for " .. Demo_CharCardOwner .. "'s card\n", false, 0)
  return true
end

local function Demo_CharCardText(control)
  return control:GetStaticText():GetStr()
end

function Demo_CharCardTick(window)
  local page = window:GetControl("FRM_CHAR_CARD")
  local card = page:GetControl("FRM_CARD_INFO")
  local shown
  if page:GetControl("FRM_NOCARD"):IsVisible() then
    shown = "no card"
  else
    local name = Demo_CharCardText(card:GetControl("FRM_NAME"))
    if name == "" then return end
    shown = name .. ", " .. Demo_CharCardText(card:GetControl("FRM_SEX")) .. ", " ..
            Demo_CharCardText(card:GetControl("FRM_AGE")) .. ", popularity " ..
            Demo_CharCardText(card:GetControl("FRM_TOTAL_POPULAR")) .. " (" ..
            Demo_CharCardText(card:GetControl("FRM_POPULAR")) .. " today): " ..
            Demo_CharCardText(card:GetControl("FRM_COMMENT"))
  end
  shown = shown .. "; " .. Demo_CharCardText(page:GetControl("BTN_ACTION"))
  if shown ~= Demo_CharCardShown then
    Demo_CharCardShown = shown
    ODS("[Demo] the card shows " .. shown .. "\n", false, 0)
  end
end
