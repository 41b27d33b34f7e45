/*
 * Asks a SOCKS proxy to connect onwards to a target. Each handshake collects a request in a byte
 * vector, sends it whole and reads exactly the bytes of the reply, so that the next byte on the
 * stream is the target's. The same deadline goes into every read and write. A refusal or a failed
 * step throws and leaves the exchange half done.
 */
#include "platform/net/Socks.h"

#include <cstring>
#include <vector>

#include <arpa/inet.h>
#include <netdb.h>

namespace platform::net {

namespace {

// High byte first, whatever the host's byte order: port 1080 goes out as 4, 56.
void putPort(std::vector<unsigned char>& out, std::uint16_t port) {
    out.push_back(static_cast<unsigned char>(port >> 8));
    out.push_back(static_cast<unsigned char>(port & 0xFF));
}

void putAddress(std::vector<unsigned char>& out, std::uint32_t networkOrder) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&networkOrder);
    out.insert(out.end(), bytes, bytes + 4);
}

// First IPv4 address of a host name or dotted address, in network byte order.
std::uint32_t resolveIpv4(const std::string& host) {
    in_addr address{};
    // A dotted address needs no resolver. The lookup for names below takes no deadline and can
    // block for as long as the resolver does.
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) return address.s_addr;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); rc != 0)
        throw NetError("cannot resolve " + host + ": " + ::gai_strerror(rc));
    // The hints admit only AF_INET, which is what makes this cast valid.
    std::uint32_t result = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return result;
}

constexpr unsigned char kNoAuthentication = 0;
constexpr unsigned char kUserPassword = 2;

// RFC 1929: version 1, the user name and the password, each with its length.
void signInWithPassword(TcpConnection& proxy, const std::string& userName, const std::string& password,
                        Deadline deadline) {
    // Each length travels in a single byte; a size of 256 would be sent as 0.
    if (userName.size() > 255 || password.size() > 255)
        throw NetError("user name or password too long for SOCKS 5");
    std::vector<unsigned char> request{1, static_cast<unsigned char>(userName.size())};
    request.insert(request.end(), userName.begin(), userName.end());
    request.push_back(static_cast<unsigned char>(password.size()));
    request.insert(request.end(), password.begin(), password.end());
    proxy.writeAll(request.data(), request.size(), deadline);
    unsigned char status[2];
    proxy.readExact(status, sizeof status, deadline);
    if (status[1] != 0) throw ProxySignInRefused("SOCKS 5 proxy refused the user name and password");
}

} // namespace

// The request is version 4, command 1 (connect), port, address, then the user ID up to a zero
// byte. The port comes before the address here, the other way round from SOCKS 5.
void socks4Handshake(TcpConnection& proxy, const std::string& host, std::uint16_t port,
                     const std::string& userId, Deadline deadline) {
    std::vector<unsigned char> request{4, 1};
    putPort(request, port);
    putAddress(request, resolveIpv4(host));
    request.insert(request.end(), userId.begin(), userId.end());
    request.push_back(0);
    proxy.writeAll(request.data(), request.size(), deadline);

    unsigned char reply[8];
    proxy.readExact(reply, sizeof reply, deadline);
    // 90 is the protocol's code for a granted request. The other reply bytes are read but not
    // used.
    if (reply[1] != 90)
        throw NetError("SOCKS 4 proxy refused the connection (code " + std::to_string(reply[1]) + ")");
}

void socks5Handshake(TcpConnection& proxy, const std::string& host, std::uint16_t port,
                     const std::string& userName, const std::string& password, Deadline deadline) {
    const bool signIn = !userName.empty();
    std::vector<unsigned char> greeting{5, 1, kNoAuthentication};
    if (signIn) {
        // The second byte counts the methods that follow: 5, 1, 0 without a user name and 5, 2, 0,
        // 2 with one.
        greeting[1] = 2;
        greeting.push_back(kUserPassword);
    }
    proxy.writeAll(greeting.data(), greeting.size(), deadline);
    unsigned char choice[2];
    proxy.readExact(choice, sizeof choice, deadline);
    if (choice[0] != 5) throw NetError("the proxy does not speak SOCKS 5");
    // A proxy that picks the password method without having been offered it falls through to the
    // refusal below. Picking no authentication passes both tests, even when a user name was given.
    if (choice[1] == kUserPassword && signIn)
        signInWithPassword(proxy, userName, password, deadline);
    else if (choice[1] != kNoAuthentication)
        throw ProxySignInRefused("SOCKS 5 proxy accepts none of the sign-in methods offered");

    std::vector<unsigned char> request{5, 1, 0};
    in_addr literal{};
    if (::inet_pton(AF_INET, host.c_str(), &literal) == 1) {
        request.push_back(1);
        putAddress(request, literal.s_addr);
    } else {
        // The name's length is one byte as well, and the name is sent without a terminating zero.
        if (host.size() > 255) throw NetError("host name too long for SOCKS 5");
        request.push_back(3);
        request.push_back(static_cast<unsigned char>(host.size()));
        request.insert(request.end(), host.begin(), host.end());
    }
    putPort(request, port);
    proxy.writeAll(request.data(), request.size(), deadline);

    unsigned char head[4];
    proxy.readExact(head, sizeof head, deadline);
    if (head[1] != 0)
        throw NetError("SOCKS 5 proxy refused the connection (code " + std::to_string(head[1]) + ")");
    // The bound address that follows is of no use to us, but must be read away.
    std::size_t addressSize = head[3] == 1 ? 4 : head[3] == 4 ? 16 : 0;
    // Type 1 is an IPv4 address, 4 an IPv6 address, and 3 a domain name led by its length byte. A
    // name of length 0 is accepted, because the test for an unknown type applies only to the other
    // types.
    if (head[3] == 3) {
        unsigned char length;
        proxy.readExact(&length, 1, deadline);
        addressSize = length;
    } else if (addressSize == 0) {
        throw NetError("SOCKS 5 proxy sent an unknown address type");
    }
    // The two extra bytes are the port. An IPv4 reply thus takes 6 bytes here; if they stayed
    // unread, the caller would take them for the target's first data.
    std::vector<unsigned char> rest(addressSize + 2);
    proxy.readExact(rest.data(), rest.size(), deadline);
}

} // namespace platform::net
