#pragma once

// Command codes of the frames between client and message server, and the
// sizes of the two frame headers.

#include <cstddef>
#include <cstdint>

namespace api {

enum Command : std::int32_t {
    CMD_LOGIN = 0x0001,
    CMD_LOGIN_RESP = 0x1001,
    CMD_BEGIN_CHAT = 0x0002,
    CMD_ASK_FOR_CHAT = 0x0003,
    CMD_ASK_FOR_CHAT_RESP = 0x1003,
    CMD_MSG = 0x0005,
    CMD_CHANGE_PASSWORD = 0x0007,
    CMD_CHANGE_PASSWORD_RESP = 0x1007,
    CMD_ACTIVE_TEST = 0x0008,
    CMD_ACTIVE_TEST_RESP = 0x1008,
    CMD_VISITOR_LOGIN = 0x0009,
    CMD_KICKED_OFF = 0x0010,
    CMD_VISITOR_OFF_CHAT = 0x0011,
    CMD_VISITOR_OFF_LINE = 0x0012,
    CMD_TYPING = 0x0013,
    CMD_VISITOR_LAST_CHAT = 0x0014,
    CMD_LOAD_USER = 0x0015,
    CMD_USER_LOGIN = 0x0016,
    CMD_USER_LOGOUT = 0x0017,
    CMD_CHANGE_VISITOR_INFO = 0x0018,
    CMD_ADD_BLACK_VISITOR = 0x0019,
    CMD_CLOSE_VISITOR_SESSION = 0x0020,
    CMD_ASK_FOR_CALL = 0x0021,
    CMD_ASK_FOR_CALL_RESP = 0x1021,
    CMD_SWITCH_CHAT = 0x0022,
    CMD_2001 = 0x2001,
    CMD_2001_RESP = 0x2002,
};

// Client frames: total length, the constant 1, command, sequence number.
constexpr std::size_t kClientHeaderSize = 16;
constexpr std::int32_t kClientHeaderConstant = 1;
// Server frames: total length, command, sequence number.
constexpr std::size_t kServerHeaderSize = 12;
// A server body larger than this is read away unseen: no real frame comes
// near it, and the length is whatever the peer claims.
constexpr std::size_t kMaxServerBody = 16 * 1024 * 1024;

} // namespace api
