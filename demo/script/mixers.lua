-- The mixers of the demo (xml/UI/Mixers.xml): numpad 7 opens the working
-- slots of the mixers' recipes and closes them. A right click on a recipe
-- uses it as from the bag, which opens its mixer; the common-type mixer
-- runs its bars while open and, once they are full, sends the request and
-- closes, letting its recipe go; the equipment mix creator turns its gears
-- and refills itself after the request. What a mixer shows is told when it
-- changes.

local Demo_MixerSlots = "InvMixerWork"

function Demo01_Mixers(world, pressed)
  return Demo_ToggleWorkingSlots(pressed, Demo_MixerSlots, "mixers' shelf")
end

function Demo_StartCommonMixer(window)
  StartCommonTypeMixer(window)
  ODS("[Demo] the common-type mixer starts\n", false, 0)
end

Demo_CommonMixerShown = nil

-- The recipe's and the result's names, then each shown material slot's
-- name and count line.
function Demo_CommonMixerTick(window)
  UpdateCommonTypeMixer(window)
  local shown = window:GetControl("SFRM_RECIPE_NAME"):GetStaticText():GetStr() .. " makes " ..
                window:GetControl("SFRM_DEST_NAME"):GetStaticText():GetStr()
  for i = 0, 1 do
    local slot = window:GetControl("FRM_MATERIAL_SLOT" .. i)
    if not slot:IsNil() and slot:IsVisible() then
      local itemNo = slot:GetControl("ICN_MATERIAL_GRAY"):GetCustomDataAsInt()
      DrawIconToItemNo(slot:GetControl("ICN_MATERIAL"), itemNo, 1.0, Point2F(0.5, 0.5))
      DrawIconToItemNo(slot:GetControl("ICN_MATERIAL_GRAY"), itemNo, 1.0, Point2F(0.5, 0.5))
      shown = shown .. "; " .. slot:GetControl("SFRM_MATERIAL_NAME"):GetStaticText():GetStr() .. " " ..
              slot:GetStaticText():GetStr()
    end
  end
  if shown == Demo_CommonMixerShown then return end
  Demo_CommonMixerShown = shown
  DrawIconToItemNo(window:GetControl("ICN_DEST"), window:GetControl("ICN_DEST"):GetCustomDataAsInt(), 1.0,
                   Point2F(0.5, 0.5))
  ODS("[Demo] the common-type mixer shows " .. shown .. "\n", false, 0)
end

-- However it closes, the mixer lets its recipe go.
function Demo_CommonMixerClosed()
  DeleteCommonMixerInfo()
  Demo_CommonMixerShown = nil
  ODS("[Demo] the common-type mixer closes\n", false, 0)
end

function Demo_StartCreator(window)
  StartEpItemMixing(window)
  ODS("[Demo] the equipment mix creator starts\n", false, 0)
end

Demo_CreatorShown = nil

-- The result's name, each shown material's name with its counts held and
-- needed, the extra slots' placeholders.
function Demo_CreatorTick(window)
  UpdateEqItemMixCreatorUI(window)
  local result = window:GetControl("FRM_RESULT_ITEM"):GetControl("ICN_SRC")
  DrawIconToItemNo(result, result:GetCustomDataAsInt(), 1.0, Point2F(0.5, 0.5))
  local shown = window:GetControl("FRM_RESULT_ITEM_NAME"):GetStaticText():GetStr()
  for i = 0, 1 do
    local slot = window:GetControl("FRM_MATERIAL_SLOT" .. i)
    if not slot:IsNil() and slot:IsVisible() then
      local bag = slot:GetControl("ICN_MATERIAL_BAG")
      DrawIconToItemNo(bag, bag:GetCustomDataAsInt(), 1.0, Point2F(0.5, 0.5))
      shown = shown .. "; " .. slot:GetControl("FRM_ITEM_NAME"):GetStaticText():GetStr() .. " " ..
              slot:GetControl("FRM_CNT_HAVE"):GetStaticText():GetStr() .. " of " ..
              slot:GetControl("FRM_CNT_NEED"):GetStaticText():GetStr()
    end
  end
  for _, frame in ipairs({"FRM_INSURANCE_SCROLL", "FRM_RATE_UP_SCROLL"}) do
    local bag = window:GetControl(frame):GetControl("ICN_RATEUP_BAG")
    DrawIconToItemNo(bag, bag:GetCustomDataAsInt(), 1.0, Point2F(0.5, 0.5))
    shown = shown .. "; " .. frame .. " " .. bag:GetCustomDataAsInt()
  end
  if shown == Demo_CreatorShown then return end
  Demo_CreatorShown = shown
  ODS("[Demo] the equipment mix creator shows " .. shown .. "\n", false, 0)
end

function Demo_CreatorClosed()
  Demo_CreatorShown = nil
  ODS("[Demo] the equipment mix creator closes\n", false, 0)
end

-- A success window's text, told when it changes, under its label.
Demo_MixResults = {}

function Demo_TellMixResult(window, label)
  local shown = window:GetStaticText():GetStr()
  if shown == Demo_MixResults[label] then return end
  Demo_MixResults[label] = shown
  ODS("[Demo] the " .. label .. "'s success says " .. shown .. "\n", false, 0)
end

-- The monster card mixer (numpad -): the mixer is made with its window and
-- ends with it; its working slot holds the wolf card.
local Demo_CardMixer = "SFRM_MONSTERCARD_MIXER"
local Demo_CardMixerSlots = "InvCardMixWork"
local Demo_CardCharm = 31233

function Demo01_CardMixer(world, pressed)
  if not pressed then return true end
  if IsVisible(Demo_CardMixer) then
    CloseUI(Demo_CardMixer)
    CloseUI(Demo_CardMixerSlots)
  else
    OnCallMonsterCardMixerType2()
    SetDefaultInsItemNo(Demo_CardCharm)
    ActivateUI(Demo_CardMixerSlots, false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the monster card mixer opens\n", false, 0)
  end
  return true
end

function Demo_StartCardMixer()
  OnClickMonsterCardMixerType2Start()
  ODS("[Demo] the monster card mixer starts\n", false, 0)
end

Demo_CardMixerShown = nil

-- Both cards' names and the result's.
function Demo_CardMixerTick(window)
  OnUpdateMonsterCardMixerType2(window)
  local shown = ""
  for i = 0, 1 do
    local slot = window:GetControl("FRM_MATERIAL_SLOT_" .. i)
    local bag = slot:GetControl("ICN_MATERIAL_BAG")
    DrawIconToItemNo(bag, bag:GetCustomDataAsInt(), 1.0, Point2F(0.5, 0.5))
    shown = shown .. slot:GetControl("FRM_ITEM_NAME"):GetStaticText():GetStr() .. " and "
  end
  local result = window:GetControl("FRM_RESULT_ITEM")
  DrawIconToItemNo(result:GetControl("ICN_SRC"), result:GetControl("ICN_SRC"):GetCustomDataAsInt(), 1.0,
                   Point2F(0.5, 0.5))
  shown = shown .. "make " .. result:GetControl("FRM_ITEM_NAME"):GetStaticText():GetStr()
  if shown == Demo_CardMixerShown then return end
  Demo_CardMixerShown = shown
  ODS("[Demo] the monster card mixer shows " .. shown .. "\n", false, 0)
end

function Demo_CardMixerClosed()
  OnCloseMonsterCardMixerType2()
  Demo_CardMixerShown = nil
  ODS("[Demo] the monster card mixer closes\n", false, 0)
end
