// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages addressed to a scene object by name and to one of its operations by
// name, with one text argument. Any thread may post; the engine delivers them on
// the main thread between frames, in the order they were posted.

#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct Message {
    std::string object;
    std::string method;
    std::string arg;
};

class MessageQueue {
public:
    void post(Message message) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(message));
    }
    // Takes every message posted so far (main thread).
    std::vector<Message> takeAll() {
        std::lock_guard lock(mutex_);
        std::vector<Message> out;
        out.swap(pending_);
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<Message> pending_;
};

}  // namespace engine
