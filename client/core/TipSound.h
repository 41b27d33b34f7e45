#pragma once

// The notice sounds of a new visitor and a new message.

#include "platform/sound/SoundPlayer.h"

namespace client {

enum TipSoundKind { TipNewVisitor = 1, TipNewMsg = 2 };

// Plays the sound that "SysCfg.ini" names for the kind. False when sound
// tips are off, the kind is unknown, the file does not exist or cannot be
// played.
bool PlayTipSound(int kind, platform::sound::SoundPlayer& player);

} // namespace client
