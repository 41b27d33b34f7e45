/*
 * Runs a table of messages through the sanitiser and compares the output byte for byte. Every row
 * becomes a test of its own, named after the row, and checks two things: that the input gives the
 * expected markup, and that the expected markup passes through again unchanged. A separate test
 * covers nesting too deep to sanitise, where the whole message is shown as escaped text.
 */
#include "client/text/MessageSanitizer.h"

#include "client/text/HtmlEscape.h"

#include <gtest/gtest.h>

namespace {

// The strings are GBK bytes, as the sanitiser takes them. The name ends up in the test's name, so
// it has to be unique and made of letters, digits and underscores only.
struct Case {
    const char* name;
    const char* html;
    // Must itself be a fixed point of the sanitiser, because the test also feeds it back in.
    const char* expected;
};

// "中文" in GBK.
#define CHINESE "\xD6\xD0\xCE\xC4"

// A link without an allowed address loses its tag but keeps its text, and an image without one
// vanishes; ftp is allowed for links but not for images. A refused attribute or style property
// goes alone, and its element stays. In ScriptSplitByTag the parser reads "<scr<script>" as one
// unknown tag and ignores the stray end tags, which leaves "xipt&gt;alert(1)" as harmless text.
// Characters GBK lacks become decimal references, so &#x1F600; comes out as &#128512;, while the
// euro sign has the single byte 80.
const Case kCases[] = {
    // What stays.
    {"PlainText", "hello", "hello"},
    {"LineBreaks", "a<br>b<BR/>c</br>d", "a<br>b<br>c<br>d"},
    {"Formatting", "<b>b</b><I>i</I><u>u</u><strong>s</strong><em>e</em>",
     "<b>b</b><i>i</i><u>u</u><strong>s</strong><em>e</em>"},
    {"FontAttributes", "<font color=red size=+2 face='Arial, " CHINESE "' id=x>t</font>",
     "<font color=\"red\" size=\"+2\" face=\"Arial, " CHINESE "\">t</font>"},
    {"SpanStyle", "<span style=\"COLOR: #FF0000; font-size:10.5pt;font-family:'Arial';width:9px\">t</span>",
     "<span style=\"color:#FF0000;font-size:10.5pt;font-family:&#39;Arial&#39;\">t</span>"},
    {"Links",
     "<a href=\" HTTP://x.example/p?a=1&amp;b=2 \" onclick=\"go()\" target=_self>x</a><a "
     "href=ftp://f.example/>f</a>",
     "<a href=\"HTTP://x.example/p?a=1&amp;b=2\" target=\"_blank\" rel=\"noopener noreferrer\">x</a>"
     "<a href=\"ftp://f.example/\" target=\"_blank\" rel=\"noopener noreferrer\">f</a>"},
    {"Images", "<img src=\"https://i.example/a.png\" width=900 onload=x()>",
     "<img src=\"https://i.example/a.png\">"},
    {"CharactersGbkCannotHoldAsReferences", "a&nbsp;b&euro;&#x1F600;", "a&#160;b\x80&#128512;"},
    {"GbkTextKept", CHINESE "<b>" CHINESE "</b>&lt;" CHINESE, CHINESE "<b>" CHINESE "</b>&lt;" CHINESE},

    // Scripts and styles, with all they hold.
    {"Script", "a<script>alert(1)</script>b", "ab"},
    {"ScriptMixedCase", "a<ScRiPt>alert(1)</sCrIpT>b", "ab"},
    {"ScriptSplitByTag", "<scr<script>x</script>ipt>alert(1)</script>", "xipt&gt;alert(1)"},
    {"ScriptUnclosed", "a<script>alert(1)", "a"},
    {"ScriptWithAttributes", "<script src=http://evil.example/x.js></script>t", "t"},
    {"Style", "<style>body{background:url(http://evil.example/)}</style>t", "t"},
    {"SvgScript", "<svg><script>alert(1)</script><a href=http://x.example/>s</a></svg>t", "t"},
    {"SvgOnload", "<svg onload=alert(1)>", ""},
    {"Math", "<math><mtext>m</mtext></math>t", "t"},
    {"Iframe", "<iframe src=http://evil.example/>inner</iframe>t", "t"},

    // Event attributes, on elements kept and dropped.
    {"ImageOnerror", "<img src=x onerror=alert(1)>", ""},
    {"EventOnKeptElement", "<b onmouseover=\"alert(1)\">b</b>", "<b>b</b>"},
    {"EventOnDroppedElement", "<div onclick=alert(1)>d</div>", "d"},
    {"BodyOnload", "<body onload=alert(1)>t", "t"},

    // Links of other schemes.
    {"JavascriptLink", "<a href=\"javascript:alert(1)\">x</a>", "x"},
    {"JavascriptEntities", "<a href=\"&#106;avascript:alert(1)\">x</a>", "x"},
    {"JavascriptHexEntities", "<a href=\"&#x6A;&#x61;vascript&colon;alert(1)\">x</a>", "x"},
    {"JavascriptWhitespace", "<a href=\" \tjava\nscript:alert(1)\">x</a>", "x"},
    {"JavascriptMixedCase", "<a href=JaVaScRiPt:alert(1)>x</a>", "x"},
    {"DataLink", "<a href=\"data:text/html;base64,PHNjcmlwdD4=\">x</a>", "x"},
    {"VbscriptLink", "<a href=\"vbscript:msgbox(1)\">x</a>", "x"},
    {"CommandLink", "<a href=\"palumo://3&/\">accept</a>", "accept"},
    {"RelativeLink", "<a href=\"/local\">x</a>", "x"},
    {"DataImage", "<img src=\"data:image/png;base64,AAAA\">", ""},
    {"FtpImage", "<img src=\"ftp://f.example/a.png\">", ""},
    {"NestedLinksKeepOnlyTheOuter",
     "<a href=http://a.example/>1<table><tr><td><a href=http://b.example/>2</a></td></tr></table></a>",
     "<a href=\"http://a.example/\" target=\"_blank\" rel=\"noopener noreferrer\">12</a>"},

    // Styles that load or run something.
    {"StyleUrl", "<span style=\"color:red;background:url(http://evil.example/)\">t</span>",
     "<span style=\"color:red\">t</span>"},
    {"StyleExpression", "<span style=\"color:expression(alert(1))\">t</span>", "<span>t</span>"},
    {"StyleEscapedUrl", "<span style=\"font-family:\\75 rl(http://evil.example/)\">t</span>",
     "<span>t</span>"},
    {"StyleCommentAndImportant", "<span style=\"color:/**/red;font-size:12px!important\">t</span>",
     "<span>t</span>"},
    {"FontFaceWithParenthesis", "<font face=\"x(y)\" color=\"#12345\">t</font>", "<font>t</font>"},

    // Markup that is broken, nested or hidden.
    {"BrokenTags", "<b>bold<i>both</b>italic", "<b>bold<i>both</i></b><i>italic</i>"},
    {"UnclosedAttribute", "<img src=\"http://i.example/a.png", ""},
    {"LoneBrackets", "1 < 2 > 0 <", "1 &lt; 2 &gt; 0 &lt;"},
    {"UnknownElement", "<blink>x</blink><x-y>z</x-y><p>p</p>", "xzp"},
    {"Form", "<form action=http://evil.example/><input value=v><button>go</button></form>", "go"},
    {"CommentHidingMarkup", "a<!-- <script>alert(1)</script> -->b<!--><img src=x onerror=alert(1)>-->",
     "ab--&gt;"},
    {"ConditionalComment", "<!--[if IE]><script>alert(1)</script><![endif]-->t", "t"},
    {"EntitiesDecodingToMarkup", "&lt;script&gt;alert(1)&lt;/script&gt;",
     "&lt;script&gt;alert(1)&lt;/script&gt;"},
    {"NamedEntitiesWithoutSemicolon", "&ltb&gt", "&lt;b&gt;"},
    {"QuotesInAttributes", "<font face='a\"b' color=\"x\\\" onmouseover=alert(1)\">t</font>",
     "<font>t</font>"},
    {"QuoteInLinkAddress", "<a href='http://x.example/\"onmouseover=\"alert(1)'>x</a>",
     "<a href=\"http://x.example/&quot;onmouseover=&quot;alert(1)\" target=\"_blank\" "
     "rel=\"noopener noreferrer\">x</a>"},
    {"CloseTagsOfTheContainer", "</div></td></body></html><b>t", "<b>t</b>"},
};

// Holds no state; it only ties the table's row type to the parameterised test.
class MessageSanitizerTest : public testing::TestWithParam<Case> {};

// The output reads back as it was written: what the chat page's parser
// makes of it is what the allow-list let through.
TEST_P(MessageSanitizerTest, KeepsOnlyWhatIsAllowedInMarkupThatReadsBackTheSame) {
    // The input is printed as well, since the values compared show only the output and what was
    // expected.
    EXPECT_EQ(client::SanitizeMessageHtml(GetParam().html), GetParam().expected) << GetParam().html;
    // A second pass must change nothing. It would catch, for example, an ampersand escaped twice,
    // with &amp; turning into &amp;amp;, or a link given its target and rel again.
    EXPECT_EQ(client::SanitizeMessageHtml(GetParam().expected), GetParam().expected);
}

// The generator names each test after its row, such as
// Inputs/...KeepsOnlyWhatIsAllowed.../PlainText, in place of a bare index, so a failing row can be
// found and run alone by name.
INSTANTIATE_TEST_SUITE_P(Inputs, MessageSanitizerTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Past the limit nothing is dropped or repaired: the whole input comes back escaped, even the
// unclosed script at its end, which in a shallow message would be removed together with its
// content.
TEST(MessageSanitizerLimitTest, MarkupNestedBeyondAnyMessageIsShownAsText) {
    std::string deep;
    // 100000 open spans would also exhaust the stack of a parser or writer that recursed once per
    // level without a limit.
    for (int i = 0; i < 100000; ++i)
        deep += "<span>";
    EXPECT_EQ(client::SanitizeMessageHtml(deep + "<script>x"), client::EscapeHtml(deep + "<script>x"));
}

} // namespace
