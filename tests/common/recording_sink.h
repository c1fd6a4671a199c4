// recording_sink.h: a message sink for tests; it records every box instead of showing it.
#pragma once

#include "common/message.h"

#include <vector>

namespace tarvelo {

class RecordingSink final : public ScopedMessageSink {
public:
    bool show(const Message& m) override
    {
        messages.push_back(m);
        return answer;
    }

    std::vector<Message> messages;
    bool answer = true; // what a Yes/No box answers
};

} // namespace tarvelo
