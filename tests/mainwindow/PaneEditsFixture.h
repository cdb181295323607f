#pragma once

#include <memory>

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "DBObjectManager.h"
#include "OptionsTab.h"
#include "RYManager.h"
#include "RYTreeWidgetItem.h"
#include "SqliteFile.h"
#include "TestProfile.h"
#include "WindowFixture.h"

// The window tests' ways to reach the window's parts, to edit Anna's partner in the detail pane, and to make the
// store of those edits refused.
inline const QString kAnna = QStringLiteral("Anna Schmidt (123456789)");

inline QLineEdit *filterField(RYManager &window)
{
    return window.findChild<QLineEdit *>(QStringLiteral("filterEdit"));
}

inline QTreeWidget *treeOf(RYManager &window)
{
    return window.form().tree;
}

inline QTimer *timerWithInterval(RYManager &window, int interval)
{
    for (QTimer *timer : window.findChildren<QTimer *>()) {
        if (timer->interval() == interval)
            return timer;
    }
    return nullptr;
}

inline QPoint centreOf(QTreeWidget *tree, QTreeWidgetItem *node)
{
    tree->scrollToItem(node);
    return tree->visualItemRect(node).center();
}

// A click on a node as the mouse makes it, on the tree's viewport.
inline void clickNode(QTreeWidget *tree, QTreeWidgetItem *node, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(tree->viewport(), button, {}, centreOf(tree, node));
}

inline void showAndActivate(RYManager &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Shows one page of Anna's in the pane, as a user does by choosing her node and the page's tab.
inline OptionsTab *showPageOfAnna(RYManager &window, const QString &page)
{
    QTreeWidget *tree = window.form().tree;
    RYTreeWidgetItem *anna = TreeDump::findNode(tree, kAnna);
    tree->setCurrentItem(anna);
    OptionsTab *pane = window.form().optionsWidget;
    if (!QTest::qWaitFor([&]() { return pane->shownItem() == anna; }))
        return nullptr;
    pane->tabs()->setCurrentWidget(pane->findChild<QWidget *>(page));
    return pane;
}

// Anna's Common page with text typed into her Contact field, as a user does it: a click into the field, then keys.
inline OptionsTab *typeIntoContactOfAnna(RYManager &window, const QString &text)
{
    OptionsTab *pane = showPageOfAnna(window, QStringLiteral("tab_partner"));
    if (!pane)
        return nullptr;
    QLineEdit *contact = pane->form().widgetPartner->form().lineEditFF1;
    QTest::mouseClick(contact, Qt::LeftButton);
    QTest::keyClicks(contact, text);
    return pane;
}

// What is stored for a partner of the field typed into: its notes, or its Contact field.
inline QString storedText(const QString &field, int partnerId)
{
    if (field == QLatin1String("textEditNotes"))
        return TreeRecords::column("Partner", "Notes", partnerId).toString();
    return MainConnection::scalar(QStringLiteral("SELECT Value FROM CustomField WHERE PartnerID=:p AND Type=1"),
                                  {{QStringLiteral(":p"), partnerId}})
        .toString();
}

inline const QString kLockedMessage =
    QStringLiteral("The database is in use by another user; try again. Your changes were kept.");
inline const QString kTakenMessage =
    QStringLiteral("The Partner ID 987654321 is already assigned to another partner. Your changes were kept.");

// Makes the store of the pane's edits refused: another program holds the write lock of the shared file (as in the
// middle of a long import), or the Partner ID field is given Bob's ID. Returns the lock holder, if any.
inline std::unique_ptr<SqliteFile> refuseTheStore(const QString &cause, Ui_OptionsPartnerClass &editor)
{
    if (cause == QLatin1String("locked")) {
        auto colleague = std::make_unique<SqliteFile>(DBObjectManager::current()->getDB().databaseName());
        if (!colleague->exec(QStringLiteral("BEGIN IMMEDIATE")))
            qWarning("the colleague could not take the write lock");
        return colleague;
    }
    editor.lineEditRelaymoID->setFocus();
    editor.lineEditRelaymoID->selectAll();
    QTest::keyClicks(editor.lineEditRelaymoID, QStringLiteral("987654321"));
    return nullptr;
}

// Takes the cause of the refusal away again.
inline void allowTheStore(std::unique_ptr<SqliteFile> &colleague, Ui_OptionsPartnerClass &editor)
{
    if (colleague) {
        colleague.reset();
        return;
    }
    editor.lineEditRelaymoID->selectAll();
    QTest::keyClicks(editor.lineEditRelaymoID, QStringLiteral("123456789"));
}

inline int logLinesWith(const QString &logFile, const QString &text)
{
    return int(TestProfile::readFile(logFile).split(QLatin1Char('\n')).filter(text).size());
}
