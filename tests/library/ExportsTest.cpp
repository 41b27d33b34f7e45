// libCortel.so itself, as a host finds it: exactly two entry points, the MD5
// digest through one of them, API objects through the other, and code that
// stays mapped while its threads may run.

#include "tests/library/HostReceiver.h"
#include "tests/library/LoadedLibrary.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

namespace {

// Runs nm over the library and collects the third column of its output, so that a line "00001139 T
// MD5Encode" gives "MD5Encode". It throws when nm cannot start or ends with an error, so a failed
// run is not taken for a library without exports.
std::set<std::string> definedDynamicSymbols(const char* path) {
    std::string command = std::string("nm -D --defined-only '") + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run nm");
    std::set<std::string> names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, kind, name;
        fields >> address >> kind >> name;
        names.insert(name);
    }
    if (pclose(pipe) != 0) throw std::runtime_error("nm failed");
    return names;
}

// Returns the whole buffer, terminator included. It is filled with x first, so a byte the library
// leaves unwritten shows up in the comparison.
std::string md5(LoadedLibrary& library, const char* text) {
    char hex[cortel::kMd5HexSize];
    std::fill(std::begin(hex), std::end(hex), 'x');
    library.MD5Encode(hex, text);
    return std::string(hex, sizeof hex);
}

} // namespace

TEST(LibraryExports, OnlyTheTwoEntryPointsAreExported) {
    EXPECT_EQ(definedDynamicSymbols(CORTEL_LIBRARY), (std::set<std::string>{"MD5Encode", "NewVortaApi"}));
}

TEST(LibraryExports, MD5EncodeGivesTheDigestsOfTheRfc1321Suite) {
    LoadedLibrary library(CORTEL_LIBRARY);
    ASSERT_NE(library.MD5Encode, nullptr);
    struct {
        const char* input;
        const char* digest;
    } const table[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& row : table)
        EXPECT_EQ(md5(library, row.input), std::string(row.digest) + '\0') << row.input;
    EXPECT_EQ(md5(library, nullptr), md5(library, ""));
    library.MD5Encode(nullptr, "abc"); // no buffer: nothing written, nothing fails
}

TEST(LibraryExports, NewVortaApiReleasesTheInterfaceAlreadyHeld) {
    LoadedLibrary library(CORTEL_LIBRARY);
    ASSERT_NE(library.NewVortaApi, nullptr);
    HostReceiver receiver;
    cortel::IVortaApi* api = nullptr;
    library.NewVortaApi(&api);
    ASSERT_NE(api, nullptr);
    api->setClientReceive(&receiver);
    EXPECT_EQ(receiver.references(), 1);
    // Kept for its address alone: the next call releases this object, so it must not be used
    // through this pointer again.
    cortel::IVortaApi* first = api;
    library.NewVortaApi(&api);
    ASSERT_NE(api, nullptr);
    // The addresses are sure to differ only if the new object is made before the old one is freed.
    EXPECT_NE(api, first);
    EXPECT_EQ(receiver.references(), 0); // the first object is gone
    api->release();
    // With nowhere to store an object, the call just has to return.
    library.NewVortaApi(nullptr);
}

// The library handle lives in the inner block only, while the server, the receiver and the API
// object outlive it. The API object is declared last, so it goes before the receiver it calls,
// even when an assertion ends the test early.
TEST(LibraryExports, TheLibraryStaysMappedAfterItsLastDlclose) {
    fixture::FakeMessageServer server;
    HostReceiver receiver;
    ApiRef api;
    {
        LoadedLibrary library(CORTEL_LIBRARY);
        cortel::IVortaApi* created = nullptr;
        library.NewVortaApi(&created);
        api.reset(created);
        api->setClientReceive(&receiver);
        api->setServer("127.0.0.1", server.port());
        ASSERT_EQ(api->connect(), 0);
        ASSERT_EQ(api->login("E1", "Op1", "pw"), 1);
    }
    EXPECT_TRUE(isLoaded(CORTEL_LIBRARY));
    // Its receive and heartbeat threads still run library code.
    server.push(0x0012, fixture::BodyBuilder().str("v1").bytes());
    EXPECT_TRUE(receiver.waitFor("VisitorLeft v1"));
    // Checked without waiting: a release from the host's own thread must have let go of the
    // receiver by the time it returns.
    api.reset();
    EXPECT_EQ(receiver.references(), 0);
}
