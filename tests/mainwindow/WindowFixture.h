#pragma once

#include <functional>

#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>
#include <QtTest>

#include "ChangeLog.h"
#include "DBObjectManager.h"
#include "FormHelper.h"
#include "MainConnection.h"
#include "Partner.h"
#include "PartnerGroup.h"
#include "RYTreeWidgetItem.h"
#include "Relaymo.h"
#include "TestProfile.h"

// A fresh user with Relaymo installed and a database of its own, for one window test. The test fills the
// database, then calls readyForWindow(): the window must be the one that opens the database, as at a
// real start, and it refuses to start when someone opened it before.
class WindowFixture
{
public:
    explicit WindowFixture(const QString &userName = QStringLiteral("testuser"))
        : profile(userName)
    {
        profile.initSettings();
        if (!profile.installStandIn())
            qWarning("The Relaymo stand-in could not be installed");
        ChangeLog::reset();
    }

    void readyForWindow()
    {
        DBObjectManager::dispose();
        ChangeLog::reset();
    }

    // Writes as another user of the same database would: its LOGNAME on the change marker.
    static void asUser(const QString &userName, const std::function<void()> &work)
    {
        const QByteArray previous = qgetenv("LOGNAME");
        qputenv("LOGNAME", userName.toLocal8Bit());
        work();
        qputenv("LOGNAME", previous);
    }

    TestProfile profile;
};

// A shown window is closed before it is destroyed, as the program's own end does: focus changes of a
// window that is still shown would otherwise reach it while it is being torn down.
class ClosedAtEnd
{
public:
    explicit ClosedAtEnd(QWidget &window) : window(window)
    {
    }
    ~ClosedAtEnd()
    {
        window.close();
    }
    ClosedAtEnd(const ClosedAtEnd &) = delete;
    ClosedAtEnd &operator=(const ClosedAtEnd &) = delete;

private:
    QWidget &window;
};

// Records the tree tests store before the window opens, and what the window stored, read back.
namespace TreeRecords
{

inline QVariant column(const char *table, const char *name, int id)
{
    const QString statement =
        QStringLiteral("SELECT %1 FROM %2 WHERE ID=:id").arg(QLatin1String(name), QLatin1String(table));
    QSqlQuery query = MainConnection::run(statement, {{QStringLiteral(":id"), id}});
    return query.next() ? query.value(0) : QVariant(QStringLiteral("<no row>"));
}

inline QString changeMarker()
{
    QSqlQuery query = MainConnection::run(QStringLiteral("SELECT UniqueID FROM ChangeLog"));
    return query.next() ? query.value(0).toString() : QString();
}

inline int storeGroup(const QString &name, int parentId = -1)
{
    PartnerGroup group;
    group.Name = name;
    group.ParentGroup_ID = parentId;
    if (!group.Store(false))
        qWarning() << "storing group" << name << "failed";
    return group.ID;
}

inline int storePartner(const QString &name, const QString &address, int groupId = -1, bool remoteDesktop = false)
{
    Partner partner;
    partner.Name = name;
    partner.PartnerGroup_ID = groupId;
    partner.addressRecord = new Relaymo();
    partner.addressRecord->Address = address;
    partner.rdpData.mainUseRDP = remoteDesktop;
    if (!partner.Store(false))
        qWarning() << "storing partner" << name << "failed";
    return partner.ID;
}

} // namespace TreeRecords

namespace TreeDump
{

inline const QString rootName()
{
    return QStringLiteral("{84ca2211-f29c-4a43-ad9d-a60b1c67690f}");
}

inline const QString unknownName()
{
    return QStringLiteral("{a5311d5f-a2e6-456b-888e-45330f31e707}");
}

// Which of the tree's pictures a node shows, told by its pixels, not by how the icon was made.
inline QString iconName(const QIcon &icon)
{
    const QImage shown = icon.pixmap(16, 16).toImage();
    const QList<QPair<QString, QString>> pictures = {
        {QStringLiteral("open"), QStringLiteral(":/RYManager/Resources/tree-Folder-open.png")},
        {QStringLiteral("closed"), QStringLiteral(":/RYManager/Resources/tree-folder-closed.png")},
        {QStringLiteral("user"), QStringLiteral(":/RYManager/Resources/tree-user.png")},
    };
    for (const auto &picture : pictures) {
        if (QIcon(picture.second).pixmap(16, 16).toImage() == shown)
            return picture.first;
    }
    return icon.isNull() ? QStringLiteral("none") : QStringLiteral("other");
}

// A node's object name: the fixed GUIDs spelled out, a record node's checked against its record.
inline QString objectNameOf(RYTreeWidgetItem *node)
{
    const QString name = node->objectName();
    if (name == rootName() || name == unknownName())
        return name;
    DBObjectBase *record = node->getDBObject();
    static const QRegularExpression braced(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-"
                                                          "[0-9a-f]{12}\\}$"));
    if (record && name == record->UniqueID.toString(QUuid::WithBraces) && braced.match(name).hasMatch())
        return QStringLiteral("record");
    return QStringLiteral("WRONG ") + name;
}

inline void dumpNode(QTreeWidgetItem *item, int depth, QStringList &lines, bool withHidden)
{
    auto *node = dynamic_cast<RYTreeWidgetItem *>(item);
    if (!node) {
        lines << QStringLiteral("not an RYTreeWidgetItem");
        return;
    }
    if (!withHidden && item->treeWidget() && item->isHidden())
        return;
    QString kind = QStringLiteral("-");
    if (qobject_cast<Partner *>(node->getDBObject()))
        kind = QStringLiteral("Partner");
    else if (qobject_cast<PartnerGroup *>(node->getDBObject()))
        kind = QStringLiteral("PartnerGroup");
    lines << QStringLiteral("%1%2 | %3 | %4 | %5 | %6 | %7")
                 .arg(QString(depth * 2, QLatin1Char(' ')), node->text(0), iconName(node->icon(0)),
                      QString::number(int(node->flags()), 16), QString::number(node->nodeType), kind,
                      objectNameOf(node));
    for (int i = 0; i < item->childCount(); ++i)
        dumpNode(item->child(i), depth + 1, lines, withHidden);
}

// One line per node in tree order: indented text, picture, flags, node kind, record class, object name.
inline QStringList dump(QTreeWidget *tree, bool withHidden = true)
{
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        dumpNode(tree->topLevelItem(i), 0, lines, withHidden);
    return lines;
}

// Just the visible texts, indented, for the filter and sort checks.
inline QStringList visibleTexts(QTreeWidget *tree)
{
    QStringList lines;
    for (const QString &line : dump(tree, false))
        lines << line.section(QStringLiteral(" | "), 0, 0);
    return lines;
}

inline RYTreeWidgetItem *findNode(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : dynamic_cast<RYTreeWidgetItem *>(found.first());
}

} // namespace TreeDump
