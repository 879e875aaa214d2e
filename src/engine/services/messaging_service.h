#pragma once

#include <string>

#include "engine/base/current.h"
#include "engine/base/event.h"

namespace stone {

/// Delivers push messages, on the main thread.
class MessagingService : public Current<MessagingService> {
public:
    virtual ~MessagingService() = default;

    Event<const std::string&> tokenReceivedEvent;    ///< The token is a secret: never log it.
    Event<const std::string&> messageReceivedEvent;  ///< The sender

    /// Asks for a registration token, and for messages from then on.
    virtual void Register() = 0;
};

}  // namespace stone
