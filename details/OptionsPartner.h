#pragma once

#include <memory>

#include <QSet>
#include <QWidget>

#include "Partner.h"
#include "ui_OptionsPartner.h"

class QLineEdit;

// The editor of a partner's own data on the detail pane's "Common" page: name, Relaymo ID, password, connection type
// and quality, and the eight custom fields. It holds no record: the pane fills it from the shown partner and reads it
// back when it stores. A typed ID is looked up when it is committed with Return or when the pane stores, never per key
// nor when the focus leaves the field: one that another partner holds is marked; one held by a deleted partner leads
// to the offer to restore that partner.
class OptionsPartner : public QWidget
{
    Q_OBJECT

public:
    explicit OptionsPartner(QWidget *parent = nullptr);

    void setName(const QString &name);
    // The getters of name, ID and password trim the text: stored partners have always been written so.
    QString getName() const;
    // The partner's stored ID: it needs no look-up, and the field goes back to it when a restore takes the typed one.
    void setRYID(const QString &address);
    QString getRYID() const;
    void setPassword(const QString &password);
    QString getPassword() const;
    void setType(int modeId);
    int getType() const;
    void setQuality(int qualityId);
    int getQuality() const;
    void setFFValue(Partner::CustomFieldType type, const QString &value);
    // The field's stored value could not be read: it is shown empty, says so, and takes no input until a value is set.
    void setFFUnread(Partner::CustomFieldType type);
    // False for a field set unread: its empty text is no value of the partner's.
    bool isFFRead(Partner::CustomFieldType type) const;
    // Untrimmed; a null string for a type outside 1 to 8.
    QString getFFValue(Partner::CustomFieldType type) const;
    void setPartnerObjectID(int partnerId);
    void reset();
    void setReadOnlyMode(bool readOnly);
    bool checkForm() const;
    // The typed ID belongs to another partner (found by the last look-up).
    bool isDublicate() const;

    // What the look-up of the typed ID found; Unread when it failed, which says nothing of the ID. RestoreOffered: a
    // deleted partner held it and the user was asked about restoring it.
    enum class IdCheck
    {
        Free,
        Taken,
        Unread,
        RestoreOffered
    };
    // The typed ID looked up, unless it was since it was typed; the field is marked by what was found.
    IdCheck checkId();

    Ui_OptionsPartnerClass &form();

signals:
    void modified();

public slots:
    void dataModified();

private slots:
    void idCommitted();

private:
    void initialize();
    // Looks the typed ID up and offers a deleted holder back.
    IdCheck checkTypedId();
    IdCheck lookUpTypedId(std::unique_ptr<Partner> *holder);
    void markId(const QString &address, IdCheck result);
    void fillComboBoxes();
    void setDublicate(bool value);
    QLineEdit *customFieldEdit(Partner::CustomFieldType type) const;
    // Asks whether the deleted partner holding the typed ID comes back; takes over the record.
    void offerRestore(Partner *found, const QString &address);
    bool restorePartner(Partner *found);
    // The ID field shows the edited partner's stored ID again, unmarked.
    void putStoredIdBack();
    static void selectById(QComboBox *box, int id);

    Ui_OptionsPartnerClass ui;
    QSet<int> unreadFields;
    bool readOnlyMode = false;
    bool dublicate = false;
    int partnerObjectID = 0;
    QString storedId;
    // The ID text of the last look-up that read, and what it found.
    bool idChecked = false;
    QString checkedId;
    IdCheck lastCheck = IdCheck::Free;
};
