#include "ChatPageChecks.h"

#include "ChatPageTexts.h"

#include "platform/text/Gbk.h"

namespace client {

std::string CheckVisitorInfo(std::string_view name, std::string_view remark) {
    if (name.empty() && remark.empty()) return texts::chatpage::kEnterNameOrRemark;
    if (name.size() > kMaxVisitorNameBytes) return texts::chatpage::kNameTooLong;
    if (remark.size() > kMaxRemarkBytes) return texts::chatpage::kRemarkTooLong;
    return {};
}

std::string CheckSendFile(const std::filesystem::path& file, std::uintmax_t size, FileAddressee to) {
    if (size / 1024 > kMaxSendFileKiB) return texts::chatpage::kFileTooLarge;
    // Server-side scripts the service would run. A name that is only an
    // extension (".jsp") has none for std::filesystem, yet is one for the
    // server, which also drops trailing dots and spaces ("a.jsp. ").
    std::string name = file.filename().string();
    name.erase(name.find_last_not_of(". ") + 1);
    const std::size_t dot = name.rfind('.');
    const std::string extension =
        platform::text::asciiLower(dot == std::string::npos ? "" : name.substr(dot));
    if (extension == ".jsp" || (extension == ".sh" && to == FileAddressee::Visitor))
        return texts::chatpage::kCannotSendBefore + platform::text::utf8ToGbk(extension) +
               texts::chatpage::kCannotSendAfter;
    return {};
}

} // namespace client
