/*
 * Creates the messaging API object, wires its callback bridge to it, opens the local database and
 * takes the API down in a fixed order.
 */
#include "TDM.h"

#include "AppFiles.h"
#include "CommonDatabase.h"
#include "Session.h"
#include "api/hash/TMd5Digest.h"
#include "platform/text/Gbk.h"

#include <exception>

namespace client {

TDM::TDM(platform::ui::Application& app, IErrorReporter& errors, const api::ApiSettings& settings)
    : api_(api::NewVortaApi(settings)), bridge_(std::make_unique<TCallbackBridge>(app, *api_)) {
    api_->setClientReceive(bridge_.get());
    try {
        connCommon_ = OpenCommonDatabase(DataDir / std::filesystem::path(kCommonDatabaseFile));
    } catch (const std::exception& e) {
        errors.ShowError(platform::text::utf8ToGbk(e.what()));
    }
}

TDM::~TDM() {
    // Left to member order, bridge_ would be destroyed before api_, which was given a raw pointer
    // to it.
    api_->setClientReceive(nullptr);
    api_ = nullptr;
}

std::string TDM::MD5String(std::string_view text) {
    return api::TMd5Digest().MD5Hex(text);
}

} // namespace client
