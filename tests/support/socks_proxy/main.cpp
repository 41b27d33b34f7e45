// The SOCKS proxy fixture as a program: socks_proxy [relay|refuse|reject|stall];
// prints its port and serves until standard input ends.

#include "tests/support/socks_proxy/SocksProxy.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "relay";
    auto m = mode == "refuse"   ? fixture::SocksProxy::Mode::Refuse
             : mode == "reject" ? fixture::SocksProxy::Mode::RejectMethods
             : mode == "stall"  ? fixture::SocksProxy::Mode::Stall
                                : fixture::SocksProxy::Mode::Relay;
    fixture::SocksProxy proxy(m);
    std::printf("SOCKS proxy (%s) on 127.0.0.1:%u\n", mode.c_str(), proxy.port());
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
