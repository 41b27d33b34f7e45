#pragma once

// The client's shared text, URL and HTML helpers in one include.

#include "AppFiles.h"
#include "ChatText.h"
#include "FormatNow.h"
#include "Scramble.h"
#include "TextCut.h"
#include "TipSound.h"
#include "UrlCoding.h"
#include "UrlParts.h"
