#pragma once

// Asks a skinned edit or memo to paint its frame into the canvas in WParam
// (a platform::ui::Canvas*, may be null); answered only with this LParam,
// which the answer repeats.

namespace skin {

constexpr unsigned SKIN_MSG_PAINTTEXT = 0xBC4B;
constexpr long kPaintTextKey = 0x41A2;

} // namespace skin
