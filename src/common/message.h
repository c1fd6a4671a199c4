// message.h: the one seam through which every subsystem shows a message box.
// The program shows real boxes; tests install a sink that records what would have been shown.
#pragma once

#include <QString>

namespace tarvelo {

// The application's title, used by every box that has no title of its own.
inline const QString kAppTitle = QStringLiteral("TarveloDaz4");

enum class MessageIcon { None, Critical, Information, Warning, Question };
enum class MessageButtons { Ok, YesNo };

struct Message {
    QString text;
    QString title = kAppTitle;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Returns true for "Yes" on a Yes/No box; OK boxes return true.
    virtual bool show(const Message& message) = 0;
};

// Installs a sink (nullptr restores the real message boxes); returns the previous one.
MessageSink* setMessageSink(MessageSink* sink);

// A sink installed for as long as it lives; the previous one comes back at its end.
class ScopedMessageSink : public MessageSink {
public:
    ScopedMessageSink() : previous_(setMessageSink(this)) {}
    ~ScopedMessageSink() override { setMessageSink(previous_); }
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

// Shows a modal box through the installed sink.
bool ShowMessage(const Message& message);

inline bool ShowMessage(const QString& text)
{
    return ShowMessage(Message{text});
}

} // namespace tarvelo
