/*
 * Turns a service host into a host name or a plain HTTP address: the host picks a configuration
 * key, and that key names both the file to read and the default.
 */
#include "ServiceEndpoints.h"

#include "CfgObj.h"

#include <stdexcept>

namespace client {

namespace {

const cfg::Key<std::string_view>& keyOf(ServiceHost host) {
    switch (host) {
    case ServiceHost::Web:
        return cfg::WebHost;
    case ServiceHost::Chat:
        return cfg::ChatHost;
    case ServiceHost::Sms:
        return cfg::SmsHost;
    case ServiceHost::Translate:
        return cfg::TranslateHost;
    }
    throw std::invalid_argument("unknown service host");
}

} // namespace

std::string ServiceHostName(ServiceHost host) {
    const auto& key = keyOf(host);
    std::string name = TCfgObj(key.file).Read(key);
    // An entry that reads as empty also gives way to the key's default.
    return name.empty() ? std::string(key.def) : name;
}

std::string ServiceURL(ServiceHost host, std::string_view pathAndQuery) {
    return "http://" + ServiceHostName(host) + std::string(pathAndQuery);
}

} // namespace client
