// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/curl_library.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// The oldest libcurl that has every option the fetcher sets (CURLOPT_QUICK_EXIT).
constexpr unsigned kOldestVersion = 0x075700;  // 7.87.0

struct Opened {
    std::unique_ptr<CurlLibrary> library;
    std::string why;
};

template <typename Function>
bool find(void* handle, const char* symbol, Function& out, std::string* missing) {
    out = reinterpret_cast<Function>(::dlsym(handle, symbol));
    if (out == nullptr && missing->empty()) *missing = symbol;
    return out != nullptr;
}

Opened load(const std::string& name) {
    // The handle is never closed: curl's TLS library registers exit handlers.
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        return {nullptr, error != nullptr ? error : "cannot open " + name};
    }
    auto lib = std::make_unique<CurlLibrary>();
    std::string missing;
    curl_version_info_data* (*versionInfo)(CURLversion) = nullptr;
    CURLcode (*globalInit)(long) = nullptr;
    find(handle, "curl_version_info", versionInfo, &missing);
    find(handle, "curl_global_init", globalInit, &missing);
    find(handle, "curl_easy_init", lib->easyInit, &missing);
    find(handle, "curl_easy_cleanup", lib->easyCleanup, &missing);
    find(handle, "curl_easy_setopt", lib->easySetopt, &missing);
    find(handle, "curl_easy_getinfo", lib->easyGetinfo, &missing);
    find(handle, "curl_easy_strerror", lib->easyStrerror, &missing);
    find(handle, "curl_multi_init", lib->multiInit, &missing);
    find(handle, "curl_multi_cleanup", lib->multiCleanup, &missing);
    find(handle, "curl_multi_add_handle", lib->multiAddHandle, &missing);
    find(handle, "curl_multi_remove_handle", lib->multiRemoveHandle, &missing);
    find(handle, "curl_multi_perform", lib->multiPerform, &missing);
    find(handle, "curl_multi_info_read", lib->multiInfoRead, &missing);
    find(handle, "curl_multi_poll", lib->multiPoll, &missing);
    find(handle, "curl_multi_wakeup", lib->multiWakeup, &missing);
    if (!missing.empty()) return {nullptr, name + " has no " + missing};
    const curl_version_info_data* version = versionInfo(CURLVERSION_NOW);
    if (version == nullptr || version->version_num < kOldestVersion)
        return {nullptr, name + " is older than 7.87.0"};
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return {nullptr, name + " could not start"};
    return {std::move(lib), {}};
}

}  // namespace

const CurlLibrary* CurlLibrary::open(const std::string& name, std::string* why) {
    static std::mutex mutex;
    static std::map<std::string, Opened> opened;
    std::lock_guard lock(mutex);
    auto it = opened.find(name);
    if (it == opened.end()) it = opened.emplace(name, load(name)).first;
    if (it->second.library == nullptr && why != nullptr) *why = it->second.why;
    return it->second.library.get();
}

}  // namespace engine
