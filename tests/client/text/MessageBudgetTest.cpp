// The sanitiser's budget: a small message whose markup the parser blows up
// into very many elements comes out escaped or within the budget, one nested
// deeper than the budget comes out escaped on a small stack, and ordinary
// messages, large ones too, come out as they went in.

#include "client/text/HtmlEscape.h"
#include "client/text/MessageSanitizer.h"

#include "platform/html/HtmlParser.h"
#include "tests/support/hostile_markup/HostileMarkup.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <functional>

namespace {

using fixture::amplifyingMarkup;
using fixture::nestedMarkup;

// Start tags in sanitised output: its text holds no "<" unescaped.
std::size_t elementsIn(const std::string& html) {
    // Counts each "<" that does not begin an end tag: "<b>x</b><br>" gives 2, for b and br.
    std::size_t count = 0;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1))
        if (html.compare(at, 2, "</") != 0) ++count;
    return count;
}

// Accepts either of two results: the input escaped as a whole, or sanitised markup that keeps to
// both the byte limit and the element limit.
void expectEscapedOrWithinBudget(const std::string& html) {
    const std::string out = client::SanitizeMessageHtml(html);
    // Escaped text holds no elements, so it is accepted without being measured against the limits.
    if (out == client::EscapeHtml(html)) return;
    EXPECT_LE(out.size(), client::kMaxSanitizedBytes);
    EXPECT_LE(elementsIn(out), platform::html::kMaxElements);
}

TEST(MessageBudgetTest, AmplifyingMessagesComeOutEscapedOrWithinTheBudget) {
    for (const auto& message : fixture::amplifyingMessages()) {
        SCOPED_TRACE(message.name);
        // Guards the test's own input: with more "<" than kMaxTags the message could be refused
        // for its tag count, and the element budget would go untested.
        ASSERT_LE(std::count(message.html.begin(), message.html.end(), '<'), platform::html::kMaxTags)
            << "the tag limit alone lets it through";
        expectEscapedOrWithinBudget(message.html);
    }
}

TEST(MessageBudgetTest, EveryKeptElementInListsAndTablesToo) {
    struct Kind {
        const char* name;
        fixture::OpeningTag tag;
    };
    // The number makes every opening tag different. HTML parsing keeps at most three identical
    // entries in its list of open formatting elements, so identical tags would not multiply in the
    // same way. For span, 100000 + i keeps the colour at six digits: i = 42 gives #100042.
    const Kind kinds[] = {
        {"i", [](int i) { return "<i id=" + std::to_string(i) + ">"; }},
        {"u", [](int i) { return "<u id=" + std::to_string(i) + ">"; }},
        {"strong", [](int i) { return "<strong id=" + std::to_string(i) + ">"; }},
        {"em", [](int i) { return "<em id=" + std::to_string(i) + ">"; }},
        {"span", [](int i) { return "<span style=\"color:#" + std::to_string(100000 + i) + "\">"; }},
        {"font", fixture::longFont},
    };
    struct Around {
        const char* name;
        const char* before;
        const char* after;
    };
    // Each of the six kinds runs bare, in a list item and in a table cell, 18 combinations in all,
    // since the parser has rules of its own for content in lists and tables.
    const Around containers[] = {{"bare", "", ""},
                                 {"list", "<ul><li>", "</li></ul>"},
                                 {"table", "<table><tr><td>", "</td></tr></table>"}};
    for (const Kind& kind : kinds)
        for (const Around& around : containers) {
            SCOPED_TRACE(std::string(kind.name) + " " + around.name);
            expectEscapedOrWithinBudget(around.before + amplifyingMarkup(kind.tag, 1300, 1340) +
                                        around.after);
        }
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Runs `work` on a thread of its own whose stack is 1 MiB, far less than
// the machine's default, so that what the work needs of it shows.
void onSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    // The size has to be set before pthread_create, which reads it from the attributes; 1u << 20
    // is 1048576 bytes.
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 1u << 20), 0);
    pthread_t thread;
    // The lambda captures nothing, so it converts to the plain function pointer pthread_create
    // takes; the work reaches it through the void pointer instead.
    const auto run = [](void* work) -> void* {
        (*static_cast<const std::function<void()>*>(work))();
        return nullptr;
    };
    // The const_cast only lets the address pass as void*; run casts it back to a const function
    // before calling it.
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    // Joining before returning keeps `work`, and whatever it captured by reference from the
    // caller, alive until the thread has finished.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(MessageBudgetTest, NestingDeeperThanTheBudgetComesOutEscapedOnASmallStack) {
    // The limit is inclusive: limit spans are kept and limit + 1 are escaped, so the first and
    // last checks of this test meet at the boundary.
    const int limit = static_cast<int>(platform::html::kMaxDepth);
    struct Nesting {
        const char* name;
        std::string html;
    };
    // The parser reads a table's body and row around each cell, so a pair
    // of tags nests four elements.
    const Nesting deep[] = {
        {"spans just past the limit", nestedMarkup("<span>", limit + 1)},
        {"500 table cells", nestedMarkup("<table><td>", 500)},
        {"the most table cells", nestedMarkup("<table><td>", fixture::kMostNestedTableCells)},
        {"spans", nestedMarkup("<span style=\"color:red\">", 4096)},
        {"fonts", nestedMarkup("<font color=red size=3 face=Arial>", 4096)},
        {"lists", nestedMarkup("<ul><li>", 2048)},
        {"definition lists", nestedMarkup("<dl><dd>", 2048)},
        {"blockquotes", nestedMarkup("<blockquote>", 4096)},
        {"mixed", nestedMarkup("<div><span><table><td><ol><li><blockquote><font face=Arial><b>", 455)},
    };
    // SCOPED_TRACE belongs to the thread that sets it, so the traces are set inside the work and
    // not around the call.
    onSmallStack([&] {
        for (const Nesting& nesting : deep) {
            SCOPED_TRACE(nesting.name);
            // Depth alone must be the reason for refusal. The mixed case, for instance, has 9 tags
            // repeated 455 times, 4095 in all, and 500 table cells are 1000 tags but 2000 nested
            // elements.
            ASSERT_LE(std::count(nesting.html.begin(), nesting.html.end(), '<'), platform::html::kMaxTags)
                << "the tag limit alone lets it through";
            EXPECT_EQ(client::SanitizeMessageHtml(nesting.html), client::EscapeHtml(nesting.html));
        }
        // The input leaves its spans open; the sanitiser adds the end tags, one for each span.
        const std::string atTheLimit = nestedMarkup("<span>", limit);
        EXPECT_EQ(client::SanitizeMessageHtml(atTheLimit), atTheLimit + repeated("</span>", limit))
            << "as deep as the limit is kept";
    });
}

TEST(MessageBudgetTest, OrdinaryMessagesLargeOnesTooAreUnchangedByteForByte) {
    // "你好" and "宋体" in GBK.
    const std::string hello = "\xC4\xE3\xBA\xC3", song = "\xCB\xCE\xCC\xE5";
    // Each message is already written the way the sanitiser writes: attributes in double quotes,
    // links with their target and rel, and every element closed. Anything else would come back
    // rewritten and fail the comparison. The last row holds 1000 times 4 tags, so a large message
    // of 4000 tags still passes.
    const std::string cases[] = {
        "hello",
        "<font color=\"#FF0000\" size=\"3\" face=\"" + song + "\">" + hello + "</font><br><b>ok</b>",
        "<a href=\"http://x.example/\" target=\"_blank\" rel=\"noopener noreferrer\">link</a> "
        "<img src=\"https://i.example/a.png\">",
        repeated("<b>line</b> " + hello + " &amp; more<br>", 1300),
        repeated("<span style=\"color:red\">", 200) + "deep" + repeated("</span>", 200),
        repeated("<br>", 4000),
        repeated("<a href=\"http://shop.example/goods/item.htm?id=12345&amp;from=chat\" target=\"_blank\" "
                 "rel=\"noopener noreferrer\">" +
                     hello + " goods</a> ",
                 1000),
        repeated(hello + " &lt;plain&gt; text &amp; ", 8000),
        repeated("<font color=\"blue\" face=\"Arial\"><i>x</i></font>", 1000),
    };
    for (const std::string& html : cases) {
        // The first 80 bytes are enough to tell the cases apart without putting a whole large
        // message into the trace.
        SCOPED_TRACE(html.substr(0, 80));
        EXPECT_EQ(client::SanitizeMessageHtml(html), html);
    }
}

} // namespace
