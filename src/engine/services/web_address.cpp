// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/web_address.h"

#include <string_view>

namespace engine {
namespace {

// Decides whether an address may be opened, checking length and bytes first, then scheme,
// authority, host, port and the tail of path, query and fragment. The first check that fails
// returns through refuse with its reason; only the last line of checkWebAddress sets opened to
// true. The helpers are predicates over one character or one part, with ASCII ranges spelled out
// so that the locale has no say. The parts are views into the caller's text, so they hold only
// while that text lives.
bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// '%' is left out because the caller handles escapes itself, together with their two digits.
bool isPathCharacter(char c) {
    constexpr std::string_view kOthers = "-._~:/?#@!$&'()*+,;=";
    return isAlpha(c) || isDigit(c) || kOthers.find(c) != std::string_view::npos;
}

OpenResult refuse(std::string why) {
    return {false, std::move(why)};
}

// Only `a` is folded, so `lowerB` must be lower case already. Setting bit 0x20 turns 'H' (0x48)
// into 'h' (0x68); it is limited to letters because it would change other characters too, '[' into
// '{' for one.
bool equalsIgnoringCase(std::string_view a, std::string_view lowerB) {
    if (a.size() != lowerB.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = isAlpha(a[i]) ? static_cast<char>(a[i] | 0x20) : a[i];
        if (c != lowerB[i]) return false;
    }
    return true;
}

bool validHostName(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    char previous = '\0';
    for (const char c : host) {
        if (!isAlpha(c) && !isDigit(c) && c != '-' && c != '.') return false;
        if (c == '.' && previous == '.') return false;
        previous = c;
    }
    return true;
}

bool validIpLiteral(std::string_view inside) {
    if (inside.empty()) return false;
    for (const char c : inside) {
        if (!isHex(c) && c != ':' && c != '.') return false;
    }
    return true;
}

// The cap of five digits keeps the value at 99999 or less, so the int cannot overflow before the
// range test. Leading zeros count towards it: "00080" passes as 80, "000080" does not.
bool validPort(std::string_view port) {
    if (port.empty() || port.size() > 5) return false;
    int value = 0;
    for (const char c : port) {
        if (!isDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

}  // namespace

OpenResult checkWebAddress(std::string_view url) {
    if (url.empty()) return refuse("the address is empty");
    if (url.size() > kMaxWebAddressLength) {
        return refuse("the address is longer than " + std::to_string(kMaxWebAddressLength) + " characters");
    }
    for (const char c : url) {
        // char may be signed: a byte such as 0xC3 would then be negative and be taken for a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f)
            return refuse("the address contains a blank or a control character");
        if (byte >= 0x80)
            return refuse("the address contains characters outside ASCII (percent-encode them)");
    }

    const std::size_t colon = url.find(':');
    const std::string_view scheme = url.substr(0, colon);
    if (colon == std::string_view::npos ||
        !(equalsIgnoringCase(scheme, "http") || equalsIgnoringCase(scheme, "https"))) {
        return refuse("only http and https addresses are opened");
    }
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return refuse("the address has no host");
    rest.remove_prefix(2);

    // The tail keeps its delimiter: "example.org:80?q=1" splits at 14 into "example.org:80" and
    // "?q=1".
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    const std::string_view tail =
        authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    if (authority.empty()) return refuse("the address has no host");
    // Tested before the split at ':', which would otherwise take "b@host" in "a:b@host" for a
    // port.
    if (authority.find('@') != std::string_view::npos)
        return refuse("addresses with a user name are not opened");

    std::string_view host = authority;
    std::string_view port;
    // Tells "host:" from "host": the first has an empty port, which validPort refuses.
    bool hasPort = false;
    // Brackets come first because an IPv6 address has colons of its own. In "[::1]:80" the bracket
    // closes at 4, "::1" is checked and ":80" is left over.
    if (authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || !validIpLiteral(authority.substr(1, close - 1))) {
            return refuse("the host name is not valid");
        }
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return refuse("the host name is not valid");
            hasPort = true;
            port = after.substr(1);
        }
    } else {
        const std::size_t portColon = authority.find(':');
        host = authority.substr(0, portColon);
        if (portColon != std::string_view::npos) {
            hasPort = true;
            port = authority.substr(portColon + 1);
        }
        if (host.empty()) return refuse("the address has no host");
        if (!validHostName(host)) return refuse("the host name is not valid");
    }
    if (hasPort && !validPort(port)) return refuse("the port is not valid");

    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = tail[i];
        if (c == '%') {
            // Both digits must lie inside the tail: "%4" at its end is refused. After a good
            // escape the loop's own step moves past the second digit.
            if (i + 2 >= tail.size() || !isHex(tail[i + 1]) || !isHex(tail[i + 2])) {
                return refuse("the address has a malformed percent escape");
            }
            i += 2;
        } else if (!isPathCharacter(c)) {
            return refuse(std::string("the address contains a character that must be percent-encoded: '") +
                          c + "'");
        }
    }
    return {true, {}};
}

}  // namespace engine
