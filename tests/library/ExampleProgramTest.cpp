// The example host: logs in to the server named on its command line, prints
// what it receives, and ends when the server closes the connection.

#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

using fixture::BodyBuilder;

namespace {

// One line without its newline; empty at the end of the output.
std::string readLine(FILE* output) {
    char line[1024];
    if (!std::fgets(line, sizeof line, output)) return {};
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

} // namespace

TEST(LibraryExample, LogsInPrintsWhatItReceivesAndEndsWhenTheServerCloses) {
    fixture::FakeMessageServer server;
    server.setLoginReply(fixture::LoginReply{1, 2, 5, false, "", ""});
    // timeout(1) ends a hanging example, so that the reads below always end.
    std::string command = std::string("timeout 20 '") + CORTEL_LISTEN + "' 127.0.0.1 " +
                          std::to_string(server.port()) + " E1 Op1 pw";
    FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);

    std::vector<std::string> lines;
    while (lines.empty() || !lines.back().starts_with("logged in")) {
        std::string line = readLine(output);
        if (line.empty()) break;
        lines.push_back(line);
    }
    server.push(0x0005, BodyBuilder().str("e").str("v1").str("op1").str("\xc4\xe3\xba\xc3").i32(1).bytes());
    server.push(0x0013, BodyBuilder().str("typed").str("v1").str("op1").bytes());
    lines.push_back(readLine(output));
    lines.push_back(readLine(output));
    server.closeConnection();
    for (std::string line = readLine(output); !line.empty(); line = readLine(output))
        lines.push_back(line);
    int status = pclose(output);

    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ConnectState 0",
                         "ConnectState 0",
                         "ConnectState 1",
                         "logged in: user type 2, 5 unread leave messages",
                         "RecvMessage e|v1|op1|\xe4\xbd\xa0\xe5\xa5\xbd|1", // GBK in, UTF-8 out
                         "VisitorTyping v1|op1",
                         "ConnectState 0",
                     }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
