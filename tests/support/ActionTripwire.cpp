#include <QtTest>

#include "DBObjectManager.h"
#include "ManagerApplication.h"
#include "WindowTestMain.h"

namespace
{
void failUnguardedStatement(const QString &statement)
{
    if (!ManagerApplication::handlesEvent())
        return;
    const QByteArray message =
        "A statement ran outside any action on a road from the event loop: " + statement.toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}
} // namespace

void ActionTripwire::arm()
{
    DBObjectManager::watchUnguardedStatements(failUnguardedStatement);
}
