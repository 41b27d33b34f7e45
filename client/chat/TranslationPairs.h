/*
 * A fixed table that joins each menu caption to its language pair code and a flag for showing it.
 */
#pragma once

// The language pairs of the translation menu: caption, pair, shown (GBK).

namespace client {

struct TranslationPair {
    const char* caption;
    // Source language first, then target. BuildTranslateURL puts a pair into the query without
    // encoding it, so a code needs to be fit for a URL as it stands.
    const char* pair;
    bool visible;
};

// Captions are spelled as byte escapes, so they stay GBK whatever the encoding of the source. A
// hex escape takes in every hex digit after it: a digit or a letter from A to F right behind one
// needs a string break.
inline constexpr TranslationPair kTranslationPairs[] = {
    {"\xD6\xD0\xCE\xC4->\xD3\xA2\xCE\xC4", "zh-CN|en", true},                      // 中文->英文
    {"\xD3\xA2\xCE\xC4->\xD6\xD0\xCE\xC4", "en|zh-CN", true},                      // 英文->中文
    {"\xD6\xD0\xCE\xC4(\xBC\xF2\xCC\xE5->\xB7\xB1\xCC\xE5)", "zh-CN|zh-TW", true}, // 中文(简体->繁体)
    {"\xD6\xD0\xCE\xC4(\xB7\xB1\xCC\xE5->\xBC\xF2\xCC\xE5)", "zh-TW|zh-CN", true}, // 中文(繁体->简体)
    {"\xD3\xA2\xD3\xEF->\xC8\xD5\xD3\xEF", "en|ja", true},                         // 英语->日语
    {"\xD3\xA2\xD3\xEF->\xBA\xAB\xD3\xEF", "en|ko", false},                        // 英语->韩语
    {"\xD3\xA2\xD3\xEF->\xB5\xC2\xD3\xEF", "en|de", true},                         // 英语->德语
    {"\xD3\xA2\xD3\xEF->\xB7\xA8\xD3\xEF", "en|fr", true},                         // 英语->法语
    {"\xD3\xA2\xD3\xEF->\xD2\xE2\xB4\xF3\xC0\xFB\xD3\xEF", "en|it", true},         // 英语->意大利语
    {"\xBA\xAB\xD3\xEF->\xD3\xA2\xD3\xEF", "ko|en", false},                        // 韩语->英语
    {"\xB7\xA8\xD3\xEF->\xD3\xA2\xD3\xEF", "fr|en", true},                         // 法语->英语
    {"\xC8\xD5\xD3\xEF->\xD3\xA2\xD3\xEF", "ja|en", true},                         // 日语->英语
    {"\xB5\xC2\xD3\xEF->\xD3\xA2\xD3\xEF", "de|en", true},                         // 德语->英语
    {"\xD2\xE2\xB4\xF3\xC0\xFB\xD3\xEF->\xD3\xA2\xD3\xEF", "it|en", true},         // 意大利语->英语
};

} // namespace client
