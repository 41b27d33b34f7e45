#pragma once

// The skin's own messages. A skin data object sends them through the
// application's broadcast with itself as WParam and kSkinMessageLParam as
// LParam, so each form's window procedure receives them.

namespace skin {

constexpr unsigned SKIN_MSG_CHANGING = 1225;
constexpr unsigned SKIN_MSG_CHANGE = 1226;
constexpr unsigned SKIN_MSG_CHANGED = 1227;
constexpr unsigned SKIN_MSG_RESSTRINGS = 1274;
constexpr int kSkinMessageLParam = 1000;

} // namespace skin
