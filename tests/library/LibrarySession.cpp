#include "tests/library/LibrarySession.h"

LibrarySession::LibrarySession() {
    cortel::IVortaApi* created = nullptr;
    library.NewVortaApi(&created);
    api.reset(created);
    if (!api) throw std::runtime_error("NewVortaApi stored no API object");
    api->setClientReceive(&receiver);
    api->setServer("127.0.0.1", server.port());
}

void LibrarySession::connect() {
    int before = server.connectionCount();
    ASSERT_EQ(api->connect(), 0);
    ASSERT_TRUE(server.waitForConnections(before + 1));
}

void LibrarySession::connectAndLogin() {
    connect();
    ASSERT_EQ(api->login("E1", "Op1", "pw"), 1);
}
