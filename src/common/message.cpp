// message.cpp: message boxes through QMessageBox unless a recording sink is installed.
#include "common/message.h"

#include <QApplication>
#include <QMessageBox>

namespace tarvelo {
namespace {

// Sends each message through one current sink, initially the real boxes, and returns that sink's
// answer. The pointer does not own its sink, so an installed one must outlive its use.
class MessageBoxSink final : public MessageSink {
public:
    bool show(const Message& m) override
    {
        // Widgets need a QApplication; without one nothing is shown and even an OK message returns
        // false.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        QMessageBox box;
        box.setWindowTitle(m.title);
        box.setText(m.text);
        switch (m.icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        if (m.buttons == MessageButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // Escape or closing the box counts as No.
            return box.exec() == QMessageBox::Yes;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return true;
    }
};

MessageBoxSink realBoxes;
MessageSink* current = &realBoxes;

} // namespace

MessageSink* setMessageSink(MessageSink* sink)
{
    MessageSink* previous = current;
    // Null selects the real boxes, so current is never null and ShowMessage needs no check.
    current = sink ? sink : &realBoxes;
    return previous;
}

bool ShowMessage(const Message& message)
{
    return current->show(message);
}

} // namespace tarvelo
