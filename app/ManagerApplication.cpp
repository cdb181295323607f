#include "ManagerApplication.h"

#include <QInputEvent>
#include <QMessageBox>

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
    // A call that a handler queued finishes the input that queued it (an editor commits its text after Return).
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
    if (event->isInputEvent())
        noteInputTime(static_cast<const QInputEvent *>(event));
    if (keptFromBox(receiver, event))
        return true;
    followBox(receiver, event);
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

void ManagerApplication::noteInputTime(const QInputEvent *event)
{
    // A key handed back after a box is older than what came since.
    if (event->timestamp() <= lastInputStamp)
        return;
    lastInputStamp = event->timestamp();
    sinceLastInput.start();
}

void ManagerApplication::followBox(QObject *receiver, const QEvent *event)
{
    if (event->type() == QEvent::Show && !box && sinceLastInput.isValid() && qobject_cast<QMessageBox *>(receiver)) {
        box = static_cast<QWidget *>(receiver);
        typedInto = QApplication::focusWidget();
        boxShownAt = lastInputStamp + ulong(sinceLastInput.elapsed());
        return;
    }
    if (event->type() != QEvent::Hide || !box || receiver != box)
        return;
    box = nullptr;
    for (std::unique_ptr<QEvent> &key : keptKeys) {
        if (typedInto)
            QCoreApplication::postEvent(typedInto, key.release());
    }
    keptKeys.clear();
}

bool ManagerApplication::keptFromBox(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!box || (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // A key without a time of its own was made by the program, not typed: it goes where it was sent.
    if (key->timestamp() == 0 || key->timestamp() >= boxShownAt || !receiver->isWidgetType() ||
        static_cast<QWidget *>(receiver)->window() != box)
        return false;
    // Taken here, so that no shortcut of the box acts on it either.
    if (type == QEvent::ShortcutOverride)
        event->accept();
    else
        keptKeys.emplace_back(event->clone());
    return true;
}
