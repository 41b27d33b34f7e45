#pragma once

// The client's shared text, URL and HTML helpers in one include.

#include "ChatText.h"
#include "FormatNow.h"
#include "Scramble.h"
#include "TextCut.h"
#include "UrlParts.h"
#include "client/core/AppFiles.h"
#include "client/core/TipSound.h"
#include "client/core/UrlCoding.h"
