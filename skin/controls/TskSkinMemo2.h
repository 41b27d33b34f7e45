#pragma once

// The simple skinned memo: the platform paints it; the skin gives only its
// font and colours (normal and active). Its read-only state is the platform's.

#include "SkinnedMemo.h"

namespace skin {

class TskSkinMemo2 : public SkinnedMemo {
public:
    using SkinnedMemo::SkinnedMemo;
};

} // namespace skin
