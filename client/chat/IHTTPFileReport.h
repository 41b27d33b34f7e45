#pragma once

// The outcome of one upload and the window that hears of it. Texts are GBK.

#include <string>

namespace client {

struct TUploadResult {
    bool OK = false;
    // Where the file can be fetched: an http or https URL; empty when not OK.
    std::string URL;
    // The name the service stored the file under; when not OK the local
    // file's name without folder.
    std::string FileName;
    // The visitor the upload was started for; empty for the colleague page.
    std::string VisitorID;
    // Why the upload failed, for the operator; empty when OK.
    std::string Error;
};

// A window that starts uploads and hears of each one's end, on the window thread.
class IHTTPUploadReport {
public:
    virtual ~IHTTPUploadReport() = default;
    virtual void WMUploadDone(const TUploadResult& result) = 0;
};

} // namespace client
