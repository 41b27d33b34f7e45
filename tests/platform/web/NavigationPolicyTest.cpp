/*
 * Checks the navigation rules as plain functions, with no engine running. destinationOf sorts an
 * address into load, command or refused, given the frame and the program folder, while navigable
 * says whether the program may go to it at all. The two differ on purpose for data addresses: a
 * main frame may load one, yet navigable rejects it.
 */
#include "platform/web/engine/NavigationPolicy_p.h"

#include <gtest/gtest.h>

using namespace platform::web;

namespace {

TEST(NavigationPolicy, OnlyTheWebTheBlankDocumentAndTheProgramFolderLoad) {
    struct Case {
        const char* url;
        bool mainFrame;
        Destination destination;
    };
    // The folder passed below is "/opt/prog/", slash included. So "/opt/program2/page.htm" does
    // not match although it begins with "/opt/prog", and "/opt/prog/../secret.htm" is refused
    // because it resolves to "/opt/secret.htm". Upper-case schemes must give the same answers as
    // lower-case ones.
    const Case cases[] = {
        {"http://127.0.0.1:8080/a.jsp?x=1", true, Destination::Load},
        {"HTTPS://host.example/", false, Destination::Load},
        {"about:blank", false, Destination::Load},
        {"about:srcdoc", false, Destination::Refused},
        {"data:text/html,<p>x</p>", true, Destination::Load},
        {"data:text/html,<p>x</p>", false, Destination::Refused},
        {"file:///opt/prog/map.htm", true, Destination::Load},
        {"file:///opt/prog/img/a%20b.gif", false, Destination::Load},
        {"file:///opt/prog", true, Destination::Refused},
        {"file:///opt/prog/../secret.htm", true, Destination::Refused},
        {"file:///opt/program2/page.htm", true, Destination::Refused},
        {"file:///etc/hostname", true, Destination::Refused},
        {"file://server/opt/prog/map.htm", true, Destination::Refused},
        {"PALUMO://history/", true, Destination::Command},
        {"palumo:palumo%3A%2F%2F1%26abc", false, Destination::Command},
        {"ftp://host.example/file", true, Destination::Refused},
        {"javascript:alert(1)", true, Destination::Refused},
        {"blob:http://host.example/0d5c", true, Destination::Refused},
        {"mailto:someone@example.com", true, Destination::Refused},
        {"", true, Destination::Refused},
    };
    for (const Case& c : cases) {
        // Names the address in a failure, which would otherwise show just two enum values.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(destinationOf(QUrl(QString::fromLatin1(c.url)), c.mainFrame, "/opt/prog/"), c.destination);
    }
}

TEST(NavigationPolicy, ScriptAndDataAddressesAreNeverNavigatedTo) {
    for (const char* url :
         {"javascript:alert(1)", "JavaScript:void(0)", "data:text/html,<p>x</p>", "DATA:,x"})
        EXPECT_FALSE(navigable(QUrl(QString::fromLatin1(url)))) << url;
    for (const char* url :
         {"http://host.example/", "file:///opt/prog/map.htm", "palumo://history/", "about:blank"})
        EXPECT_TRUE(navigable(QUrl(QString::fromLatin1(url)))) << url;
}

} // namespace
