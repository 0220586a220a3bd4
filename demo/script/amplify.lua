-- The rarity amplify of the demo (xml/UI/RarityAmplify.xml): the smith's
-- talk menu opens his choice, whose button opens the amplify window beside
-- its working slot. Its insurance buttons switch the insurance; Amplify
-- checks the materials and starts the spin, and the window's tick sends
-- the request when it is over. What the window holds, its explanation and
-- its price are told when they change.

function Demo_OpenAmplifyChoice()
  CallItemAmplifySelectUI()
  ODS("[Demo] the amplify choice opens\n", false, 0)
end

function Demo_CloseAmplifyChoice()
  CloseUI("ITEM_RARITY_AMPLIFY_SELECT")
  ODS("[Demo] the amplify choice closes\n", false, 0)
end

function Demo_OpenRarityAmplify()
  CloseUI("ITEM_RARITY_AMPLIFY_SELECT")
  CallItemAmplifyUI()
  Clear_RarityAmplify()
  ActivateUI("InvAmplifyWork", false, nil)
  if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
  Demo_AmplifyShown = nil
  ODS("[Demo] the amplify window opens\n", false, 0)
end

-- A spin under way is cancelled; else the window is cleared.
function Demo_CloseRarityAmplify()
  if not IsVisible("SFRM_ITEM_RARITY_AMPLIFY") then return end
  if Cancle_RarityAmplify() then Clear_RarityAmplify() end
  CloseUI("SFRM_ITEM_RARITY_AMPLIFY")
  CloseUI("InvAmplifyWork")
  ODS("[Demo] the amplify window closes\n", false, 0)
end

function Demo_AmplifyInsure(on)
  UseInsureItem_RarityAmplify(on)
  ODS("[Demo] the amplify insurance is " .. (IsUseInsureItem_RarityAmplify() and "on" or "off") .. "\n", false, 0)
end

-- What is missing is said by the check; else the spin begins.
function Demo_Amplify()
  if not Check_RarityAmplify() then
    ODS("[Demo] the amplify is refused\n", false, 0)
    return
  end
  Start_RarityAmplify()
  ODS("[Demo] the amplify spins\n", false, 0)
end

Demo_AmplifyShown = nil

-- The item and the materials by number, the insurance, the explanation on
-- one line and the price.
function Demo_AmplifyTick(window)
  OnTick_RarityAmplify(window:GetTotalLocation())
  local money = GetAmplifyNeedMoney()
  window:GetControl("SFRM_PRICE"):SetStaticText(money .. " copper")
  local explained = window:GetControl("SFRM_SHADOW"):GetStaticText():GetStr()
  explained = string.gsub(string.gsub(explained, "{C=[^}]*}", ""), "\n", " / ")
  local shown = "item " .. window:GetControl("ICN_SRC"):GetCustomDataAsInt()
  for n = 1, 3 do
    shown = shown .. ", line " .. n .. " item " .. window:GetControl("ICN_MATERIAL_" .. n):GetCustomDataAsInt()
  end
  shown = shown .. ", insurance " .. (IsUseInsureItem_RarityAmplify() and "on" or "off") .. ", " .. money ..
      " copper: " .. explained
  if shown ~= Demo_AmplifyShown then
    Demo_AmplifyShown = shown
    ODS("[Demo] the amplify window shows " .. shown .. "\n", false, 0)
  end
end
