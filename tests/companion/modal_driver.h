// modal_driver.h: drives the next modal dialog of a given name from inside its own event loop.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace companion_test {

// Once the modal widget named `name` (object name, or class name for Qt's own boxes) is up,
// runs act on it; act must close it. Gives up and fails after a few seconds.
inline void whenModal(const QString& name, std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (modal->objectName() == name || QString::fromLatin1(modal->metaObject()->className()) == name)) {
            poll->deleteLater();
            poll->stop();
            act(modal);
        } else if (++*waited > 500) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "no modal " << name.toStdString() << " appeared";
            if (modal)
                modal->close();
        }
    });
    poll->start(10);
}

template <typename T>
T* child(QWidget* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// Presses the dialog's OK (accept true) or cancel button as a user would.
inline void press(QWidget* dialog, bool accept)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) {
        const QDialogButtonBox::ButtonRole role = box->buttonRole(b);
        if ((accept && role == QDialogButtonBox::AcceptRole) || (!accept && role == QDialogButtonBox::RejectRole)) {
            b->click();
            return;
        }
    }
    ADD_FAILURE() << "no button to press";
}

} // namespace companion_test
