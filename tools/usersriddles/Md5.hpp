// MD5 (RFC 1321) of a byte string, as 32 lower-case hexadecimal characters.
// The users' riddle files are named by such a digest; it serves as a stable
// identifier only, never for security.
#pragma once

#include <string>
#include <string_view>

namespace usersriddles {

std::string md5Hex(std::string_view bytes);

}  // namespace usersriddles
