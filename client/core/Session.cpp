/*
 * Defines the program-wide session values with the state they have before login.
 */
#include "Session.h"

namespace client {

std::filesystem::path AppDir;
std::filesystem::path DataDir;
TUserInfo SessionUser;
std::int32_t CurrentStatus = STATUS_ONLINE;
bool SoundTipsOn = true;
bool TextTipsOn = true;
bool LoggedIn = false;

} // namespace client
