#pragma once

// The data module: the messaging API object with the client's receiver, and
// the local database. Lives from start-up to the end of the program, on the
// window thread.

#include "TCallbackBridge.h"
#include "api/core/IVortaApi.h"
#include "platform/db/Database.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::ui {
class Application;
}

namespace client {

// Where the data module tells the operator of a failure; the window layer
// shows it in an error box. Text is GBK.
class IErrorReporter {
public:
    virtual ~IErrorReporter() = default;
    virtual void ShowError(const std::string& text) = 0;
};

class TDM {
public:
    // Creates the API object with the bridge as its receiver, then opens
    // the local database in DataDir; a database that cannot be opened is reported
    // to `errors` and the data module goes on without it.
    TDM(platform::ui::Application& app, IErrorReporter& errors, const api::ApiSettings& settings = {});
    // Ends the API object's threads before the bridge goes.
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    api::IVortaApi& Api() const { return *api_; }
    TCallbackBridge& Bridge() const { return *bridge_; }
    // Null when the database could not be opened.
    platform::db::Database* ConnCommon() const { return connCommon_.get(); }

    // The MD5 of the text as 32 lower-case hexadecimal digits.
    static std::string MD5String(std::string_view text);

private:
    api::RefPtr<api::IVortaApi> api_;
    std::unique_ptr<TCallbackBridge> bridge_;
    std::unique_ptr<platform::db::Database> connCommon_;
};

} // namespace client
