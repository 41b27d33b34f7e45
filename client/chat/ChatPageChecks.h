#pragma once

// What the chat panel refuses before anything goes out: names and remarks
// too long for the service, and files it does not send. Texts are GBK.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace client {

inline constexpr std::size_t kMaxVisitorNameBytes = 10;
inline constexpr std::size_t kMaxRemarkBytes = 40;
// Files of more than this many whole KiB are not sent.
inline constexpr std::uintmax_t kMaxSendFileKiB = 5120;

// The message for a trimmed name and remark that may not be saved; empty when they may.
std::string CheckVisitorInfo(std::string_view name, std::string_view remark);

// Who a file goes to: colleagues may get server-side shell scripts, visitors not.
enum class FileAddressee { Visitor, Colleagues };

// The message for a file that may not be sent; empty when it may.
std::string CheckSendFile(const std::filesystem::path& file, std::uintmax_t size,
                          FileAddressee to = FileAddressee::Visitor);

} // namespace client
