#pragma once

#include <QDateTime>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

class RYTreeWidgetItem;

// Base of every stored record: its key, a unique identifier made at construction, the modification
// time and the tree node that shows it. Records are heap objects without a Qt parent.
class DBObjectBase : public QObject
{
    Q_OBJECT

public:
    DBObjectBase();
    ~DBObjectBase() override;

    // Writes the record; true asks for stored() afterwards. Returns whether the write succeeded.
    virtual bool Store(bool emitStored);
    virtual void Delete();
    virtual void Load(QSqlQuery &query);

    // A new random (version 4) identifier, as a new record gets.
    static QUuid newUniqueId();

    // A record that was never stored (ID 0 or below).
    bool IsEmpty() const;
    QString getIntelliName() const;
    RYTreeWidgetItem *sibling() const;
    void setSibling(RYTreeWidgetItem *node);

    int ID = 0;
    QUuid UniqueID;
    QDateTime DateModified;

signals:
    void stored();

protected:
    // The braced text form in which UniqueID columns hold the identifier.
    static QString uuidText(const QUuid &uuid);

private:
    RYTreeWidgetItem *treeNode = nullptr;
};
