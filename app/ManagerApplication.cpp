#include "ManagerApplication.h"

#include <QKeyEvent>
#include <QWidget>

#include "DBAction.h"

int ManagerApplication::depth = 0;

namespace
{

// What a user does, and what the program shows, closes and queues in answer: each may reach the database.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Close:
    case QEvent::Show:
    case QEvent::Hide:
    // A call that a handler queued (an editor commits its text after Return) runs once the input that queued it has
    // ended: an action of its own, which meets a lock again if that input met one.
    case QEvent::MetaCall:
        return true;
    default:
        return false;
    }
}

const QObject *windowOf(const QObject *receiver)
{
    return receiver->isWidgetType() ? static_cast<const QWidget *>(receiver)->window() : receiver;
}

struct Handling
{
    explicit Handling(int &depth) : depth(depth)
    {
        ++depth;
    }
    ~Handling()
    {
        --depth;
    }
    Handling(const Handling &) = delete;
    Handling &operator=(const Handling &) = delete;
    int &depth;
};

} // namespace

ManagerApplication::ManagerApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

ManagerApplication::~ManagerApplication() = default;

bool ManagerApplication::notify(QObject *receiver, QEvent *event)
{
    const Handling handling(depth);
    if (takenAhead(receiver, event))
        return true;
    bool handled = false;
    const auto deliver = [&] { handled = QApplication::notify(receiver, event); };
    // A dialog or box is first shown by the action that opened it, with what it reads to show, its parts included.
    if (event->type() == QEvent::Show && DBActionPause::runInOpeningAction(receiver, windowOf(receiver), deliver))
        return handled;
    if (!isUserInput(event->type()))
        return QApplication::notify(receiver, event);
    const DBAction action;
    deliver();
    return handled;
}

bool ManagerApplication::handlesEvent()
{
    return depth > 0;
}

ManagerApplication::KeysTypedAhead::KeysTypedAhead()
{
    auto *app = dynamic_cast<ManagerApplication *>(QCoreApplication::instance());
    if (!app || app->taking)
        return;
    app->taking = this;
    // Fetches what the window system has queued for the program up to now, so that nothing typed before the box arrives
    // after it.
    QGuiApplication::sync();
    app->taking = nullptr;
}

ManagerApplication::KeysTypedAhead::~KeysTypedAhead()
{
    for (auto &[receiver, key] : keys) {
        if (receiver)
            QCoreApplication::postEvent(receiver, key.release());
    }
}

bool ManagerApplication::takenAhead(QObject *receiver, QEvent *event)
{
    if (!taking || !event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A window hands its keys on to its focus widget, where they are taken.
        if (!receiver->isWidgetType())
            return false;
        taking->keys.emplace_back(receiver, event->clone());
        return true;
    case QEvent::ShortcutOverride:
        // No shortcut acts on the key now; handed back, it is offered to them again.
        event->accept();
        return true;
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return true;
    default:
        return event->isInputEvent();
    }
}
