// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libcurl opened on first use instead of linked: only a run that fetches a
// web address (`--data` with a URL) pays for curl and the TLS, Kerberos and
// LDAP libraries it brings, and a machine without libcurl still runs the app
// from local files.

#define CURL_DISABLE_TYPECHECK  // the calls go through pointers, not curl's macros
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    // The library the Debian package libcurl4 installs.
    static constexpr const char* kDefaultName = "libcurl.so.4";

    // Opens the library `name` (once per name; it stays loaded) and runs its
    // global initialisation. Null with *why set when it is missing, too old
    // or fails to start.
    static const CurlLibrary* open(const std::string& name, std::string* why);

    CURL* (*easyInit)();
    void (*easyCleanup)(CURL*);
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    const char* (*easyStrerror)(CURLcode);
    CURLM* (*multiInit)();
    CURLMcode (*multiCleanup)(CURLM*);
    CURLMcode (*multiAddHandle)(CURLM*, CURL*);
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
    CURLMcode (*multiPerform)(CURLM*, int*);
    CURLMsg* (*multiInfoRead)(CURLM*, int*);
    CURLMcode (*multiPoll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);
    CURLMcode (*multiWakeup)(CURLM*);
};

}  // namespace engine
