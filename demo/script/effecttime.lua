-- The effect-time list (xml/UI/EffectTime.xml): what its first item shows,
-- the effect's name and its bar's duration, told when it changes, and at
-- each tick the time left its bar is drawn from.

Demo_EffectTimeShown = nil

function Demo_EffectTimeTick(list)
  local item = list:ListFirstItem()
  if item:IsNil() then return end
  local bar = item:GetWnd():GetControl("BAR_TIME")
  local text = bar:GetStaticText():GetStr()
  local colour = string.find(text, " {C=", 1, true)
  local name = colour and string.sub(text, 1, colour - 1) or text
  local shown = name .. ", its bar of " .. bar:GetBarMax() .. " ms"
  if shown ~= Demo_EffectTimeShown then
    Demo_EffectTimeShown = shown
    ODS("[Demo] the effect-time list shows " .. shown .. "\n", false, 0)
  end
  ODS("[Demo] the effect-time bar: " .. bar:GetBarNow() .. " ms left\n", false, 0)
end
