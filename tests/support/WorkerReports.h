#pragma once

#include <cstdio>

#include <QMessageBox>
#include <QString>

// What a worker (a second program that a test starts and drives over its standard input) tells the test: one line on
// standard output each, written at once so that the test reads it while the worker waits.
inline void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// A box the program would show, for the message-box seam: said as "message TEXT" and answered with the button given.
template <QMessageBox::StandardButton answer> int reportBox(QMessageBox &box)
{
    say(QStringLiteral("message ") + box.text().simplified());
    return answer;
}
