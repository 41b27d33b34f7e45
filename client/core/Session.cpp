#include "Session.h"

namespace client {

std::filesystem::path AppDir;
bool SoundTipsOn = true;

} // namespace client
