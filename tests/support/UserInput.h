#pragma once

#include <QAbstractButton>
#include <QAction>

#include "DBAction.h"

// What a test does in place of the user's input, which the application would make one action: a handler called
// directly, a button clicked or an entry triggered without an event. The test opens the action, as the input would.
namespace UserInput
{

template <typename Work>
auto act(Work work)
{
    const DBAction action;
    return work();
}

inline void click(QAbstractButton *button)
{
    act([button] { button->click(); });
}

inline void trigger(QAction *entry)
{
    act([entry] { entry->trigger(); });
}

} // namespace UserInput
