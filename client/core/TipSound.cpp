/*
 * Plays the configured sound for a notice once the setting, the kind and the file have been
 * checked.
 */
#include "TipSound.h"

#include "CfgObj.h"
#include "Session.h"
#include "platform/text/Gbk.h"

namespace client {

bool PlayTipSound(int kind, platform::sound::SoundPlayer& player) {
    // Rejecting unknown kinds here lets the next line treat whatever is not TipNewVisitor as
    // TipNewMsg.
    if (!SoundTipsOn || (kind != TipNewVisitor && kind != TipNewMsg)) return false;
    const cfg::PathKey& key = kind == TipNewVisitor ? cfg::NewVisitorSound : cfg::NewMsgSound;
    std::filesystem::path file = platform::text::gbkToUtf8(TCfgObj(key.file).Read(key));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    return player.play(file);
}

} // namespace client
